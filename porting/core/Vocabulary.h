#pragma once

#include "framework/core/Vocabulary.h"

/// The porting layer shares the framework's words for the engine. The framework's own names are written Ovix::.
namespace Kestrum
{
using namespace Ovix::Vocabulary;
}
