#include "core/game_const.h"
