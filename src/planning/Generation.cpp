#include "Generation.h"
