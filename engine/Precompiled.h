#pragma once

// Compiled once and put in front of every source file. Files still include what they use.

#include "engine/assets/Assets.h"
#include "engine/core/Bounds.h"
#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/core/Ray.h"
#include "engine/core/Registry.h"
#include "engine/core/RunLocal.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <set>
#include <span>
#include <unordered_set>
#include <variant>
