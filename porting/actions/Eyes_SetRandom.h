#pragma once

#include "porting/actions/LipSyncEyesAction.h"

namespace Kestrum
{

/// Sets whether a character's head, eyes and blinks move at random, each whose set flag is on.
class Eyes_SetRandom : public LipSyncEyesAction
{
public:
    bool randomHead = false;
    bool setHead = false;
    bool randomEye = false;
    bool setEye = false;
    bool randomBlink = false;
    bool setBlink = false;

    Eyes_SetRandom();

    static void Describe(TypeBuilder<Eyes_SetRandom>& type);

protected:
    void Apply(Engine::EyesController& controller) override;
};

} // namespace Kestrum
