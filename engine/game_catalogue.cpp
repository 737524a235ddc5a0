#include "engine/game_catalogue.h"
