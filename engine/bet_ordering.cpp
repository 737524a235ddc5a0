#include "engine/bet_ordering.h"
