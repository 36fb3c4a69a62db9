#pragma once

#include "porting/core/Vocabulary.h"

#include <string>

namespace Kestrum
{

/// Answers the framework's event tokens of the porting layer's groups, such as "[systeminfo:devicemodel]", from a
/// table of small functions.
class TextEventTokens final : public Component
{
public:
    /// The replacement; the token as written for a group or value that the table lacks.
    static std::string OnRequestTextTokenReplacement(const std::string& tokenKey, const std::string& tokenValue);

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    static void Describe(TypeBuilder<TextEventTokens>& type);

private:
    Subscription replacement;
};

} // namespace Kestrum
