#pragma once

#include "save/SerializedData.h"

namespace Zorva::Save {

enum class Layout
{
    Compact,
    Indented
};

std::string ToJson(ISerializedData& record, Layout layout);

/// Own fields that the text lacks keep their values, and unknown members are ignored. After a failure the record
/// may be half read.
void FromJson(std::string_view text, ISerializedData& record);

} // namespace Zorva::Save
