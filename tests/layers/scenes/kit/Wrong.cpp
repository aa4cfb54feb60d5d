#include <sqlite3.h>
#include "app/AppOptions.h"
#include "game/Names.h"
