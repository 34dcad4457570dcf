#pragma once

#include "engine/math/Random.h"

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace Testing {

/// Damages the text of a file at random.
class Vandal
{
public:
    explicit Vandal(Kelvo::RandomStream& stream) : random(stream) {}

    /// JSON mostly stays valid, since broken JSON never gets far.
    std::string Damage(std::string bytes);

    /// What it has done, for the message of a failure.
    std::string deeds;

private:
    using Json = nlohmann::ordered_json;

    void DamageBytes(std::string& bytes);
    void DamageStructure(Json& document);
    Json Replacement(const Json& value, const Json& stranger);

    Kelvo::RandomStream& random;
};

} // namespace Testing
