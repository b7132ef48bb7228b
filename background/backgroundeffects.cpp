#include "backgroundeffects.h"
