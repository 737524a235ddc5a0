#include "engine/bets_printing.h"
