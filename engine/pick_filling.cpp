#include "engine/pick_filling.h"
