#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "shell/WordAutomaton.h"

// Tells whether a text is or contains a sensitive word from the text asset "BadWord".
// Callers use only the static operations; the filter makes its own object
// "BadWordTestManager" on first use, and it survives scene changes.
class BadWordTest : public engine::Component {
public:
    static constexpr const char* kObjectName = "BadWordTestManager";
    static constexpr const char* kAssetName = "BadWord";
    // The engine's live filter, or nullptr.
    static BadWordTest* instance(const engine::Engine& engine);

    // The word list's text; loaded from "BadWord" when absent.
    std::optional<std::string> badWordText;
    std::vector<std::string> BadWordList;

    static bool HaveBadWord(engine::Engine& engine, std::string_view str);
    static bool IsBadWord(engine::Engine& engine, std::string_view str);
    static bool IsNotBadWord(engine::Engine& engine, std::string_view str);

    // Splits a word-list text at "、", "," and line feeds. Empty pieces would make every
    // text "contain" a word, so they are left out, and a Windows line end loses its "\r".
    static std::vector<std::string> SplitWords(std::string_view text);

    void setUp() override;
    void dumpFields(nlohmann::json& fields) const override;

protected:
    void onCreate() override;

private:
    static void CreateBadWordTestManager(engine::Engine& engine);
    static void CreateBadWordTestInstance(engine::Engine& engine);
    static void LoadBadWordText(engine::Engine& engine);
    static void BuildBadWordList(engine::Engine& engine);
    bool new_BadWordTest(std::string_view str) const { return words_.containsAny(str); }
    bool f_BadWordTest(std::string_view str) const { return words_.contains(str); }

    WordAutomaton words_;
    // The asset could not be read: said once, and then every text passes.
    bool textMissing_ = false;
};
