#include "engine/wheel_tables.h"
