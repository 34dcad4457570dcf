#pragma once

#include "engine/scene/Behaviour.h"

/// Tells an editor to select this object when one of its children is clicked.
class SelectionBaseMono : public Kelvo::Behaviour
{};
