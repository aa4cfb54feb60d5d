/*
 * Turns settings text into a Settings and writes settings back as TOML. load() checks the file and
 * passes its text to fromText(), which parses it and lets readTable() walk the sections in file
 * order. One field table drives the reading, the default shown in messages and toToml(); key and
 * button bindings take their own path through ActionBindings. A bad value costs only its own
 * entry, which is reported, while a syntax error gives the defaults for everything.
 * savePlayerChoices() merges the player's fields into the existing file and swaps the result in by
 * a rename. The current settings and the file path are process-wide, and keepChoices() saves the
 * one to the other.
 */
#include "engine/config/Settings.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <fmt/format.h>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <iterator>
#include <string_view>
#include <system_error>
#include <toml++/toml.h>
#include <type_traits>
#include <utility>
#include <variant>

#include "engine/config/TomlKeys.h"
#include "engine/core/HostSystem.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// 1 << 20 is 1,048,576 bytes, or 1 MiB. Both load() and savePlayerChoices() refuse a larger file.
constexpr std::uintmax_t kMaxFileBytes = 1 << 20;

enum class Rule { Any, Page, Id, Platform, Captions };

// Ties a section and key to a member of Settings. The type held in `member` decides which TOML
// type is accepted. `rule` applies to strings only, and `lo` and `hi`, both inclusive, to numbers
// only; a number left without them would accept nothing but 0.
struct Field {
    std::string_view section;
    std::string_view key;
    std::variant<std::string Settings::*, bool Settings::*, float Settings::*, int Settings::*> member;
    Rule rule = Rule::Any;
    double lo = 0.0;
    double hi = 0.0;
};

// A row here is enough for a setting to be read, checked and written by toToml().
// savePlayerChoices() names its fields itself, so a setting the player can change in the game must
// be added there as well.
const Field kFields[] = {
    {"pages", "store", &Settings::storePage, Rule::Page},
    {"pages", "facebook", &Settings::facebookPage, Rule::Page},
    {"pages", "twitter", &Settings::twitterPage, Rule::Page},
    {"pages", "instagram", &Settings::instagramPage, Rule::Page},
    {"adverts", "android_app_id", &Settings::androidAppId, Rule::Id},
    {"adverts", "android_unit_id", &Settings::androidUnitId, Rule::Id},
    {"adverts", "ios_app_id", &Settings::iosAppId, Rule::Id},
    {"adverts", "ios_unit_id", &Settings::iosUnitId, Rule::Id},
    {"adverts", "android_test_app_id", &Settings::androidTestAppId, Rule::Id},
    {"adverts", "android_test_unit_id", &Settings::androidTestUnitId, Rule::Id},
    {"adverts", "ios_test_app_id", &Settings::iosTestAppId, Rule::Id},
    {"adverts", "ios_test_unit_id", &Settings::iosTestUnitId, Rule::Id},
    {"adverts", "android_game_id", &Settings::androidPlacementGameId, Rule::Id},
    {"adverts", "ios_game_id", &Settings::iosPlacementGameId, Rule::Id},
    {"adverts", "placement_id", &Settings::placementId, Rule::Id},
    {"adverts", "test_Ad", &Settings::testAd},
    {"adverts", "seconds", &Settings::advertSeconds, Rule::Any, 0.0, 120.0},
    {"adverts", "available", &Settings::advertsAvailable},
    {"device", "network", &Settings::networkReachable},
    {"device", "platform", &Settings::platform, Rule::Platform},
    {"controls", "look_sensitivity", &Settings::lookSensitivity, Rule::Any, 0.05, 20.0},
    {"controls", "invert_look", &Settings::invertLook},
    {"controls", "touch_button_size", &Settings::touchButtonSize, Rule::Any, 0.75, 1.5},
    {"window", "width", &Settings::windowWidth, Rule::Any, 320, 7680},
    {"window", "height", &Settings::windowHeight, Rule::Any, 240, 4320},
    {"window", "fullscreen", &Settings::fullscreen},
    {"audio", "master_volume", &Settings::masterVolume, Rule::Any, 0.0, 1.0},
    {"replays", "record", &Settings::recordReplays},
    {"accessibility", "captions", &Settings::captions, Rule::Captions},
    {"accessibility", "threat_cue", &Settings::threatCue},
    {"accessibility", "assist", &Settings::assist},
};

// A section exists when at least one field names it. "keys" and "pad" have no fields, so
// readTable() must deal with them before it asks here.
bool isSection(std::string_view name) {
    for (const Field& f : kFields)
        if (f.section == name) return true;
    return false;
}

// The match is exact, including case: "test_Ad" is found and "test_ad" is not.
const Field* findField(std::string_view section, std::string_view key) {
    for (const Field& f : kFields)
        if (f.section == section && f.key == key) return &f;
    return nullptr;
}

// A text as it would be written in the file, quoted and escaped, cut short when long, so a
// hostile value cannot garble the log line.
std::string quotedText(std::string_view text) {
    constexpr std::size_t kMax = 80;
    std::string out = "\"";
    for (std::size_t i = 0; i < text.size() && i < kMax; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20 || c == 0x7f) {
            out += fmt::format("\\u{:04X}", c);
        } else {
            out += static_cast<char>(c);
        }
    }
    if (text.size() > kMax) out += "...";
    return out + "\"";
}

// A key name for a message: bare when it is a plain TOML bare key, quoted otherwise.
std::string keyName(std::string_view key) {
    // The limit equals the one in quotedText(), so a longer key goes there and is cut short. An
    // empty key is quoted too, or nothing of it would be seen in the message.
    bool bare = !key.empty() && key.size() <= 80;
    for (const char c : key)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-')) bare = false;
    return bare ? std::string(key) : quotedText(key);
}

// Lists and tables are named by kind only, which keeps the message to one short line. Once the
// other node types are ruled out, only TOML's dates and times remain.
std::string describe(const toml::node& node) {
    if (const auto* s = node.as_string()) return quotedText(s->get());
    if (const auto* i = node.as_integer()) return fmt::format("{}", i->get());
    if (const auto* d = node.as_floating_point()) return fmt::format("{}", d->get());
    if (const auto* b = node.as_boolean()) return b->get() ? "true" : "false";
    if (node.is_table()) return "a table";
    if (node.is_array()) return "a list";
    return "a date or time";
}

bool validPage(std::string_view text) {
    constexpr std::string_view scheme = "https://";
    // The text must be longer than the scheme's 8 characters, so the scheme alone is refused. The
    // comparison is exact, so a scheme in capitals fails too.
    if (text.size() <= scheme.size() || text.size() > 2048 || text.substr(0, scheme.size()) != scheme) return false;
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        // Refuses blanks, control characters, quotes and backslashes. Bytes from 0x80 up are let
        // through here, unlike in validId().
        if (u <= 0x20 || u == 0x7f || c == '"' || c == '\\') return false;
    }
    return true;
}

// Accepts 1 to 256 characters of printable ASCII without spaces.
bool validId(std::string_view text) {
    if (text.empty() || text.size() > 256) return false;
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u >= 0x7f) return false;
    }
    return true;
}

// Rule::Any leaves the switch and accepts every string, the empty one included.
bool validString(const Field& f, std::string_view text) {
    switch (f.rule) {
        case Rule::Page: return validPage(text);
        case Rule::Id: return validId(text);
        case Rule::Platform: return text == "desktop" || text == "android" || text == "ios";
        case Rule::Captions: return text == "auto" || text == "on" || text == "off";
        case Rule::Any: break;
    }
    return true;
}

// Applies one value; false when it has the wrong type or is out of range.
bool apply(Settings& out, const Field& f, const toml::node& node) {
    // The lambda is compiled once for each member type and picks its branch from that type. Each
    // branch assigns only after its checks, so a false result leaves the field with the value it
    // had.
    return std::visit(
        [&](auto member) -> bool {
            using T = std::remove_reference_t<decltype(out.*member)>;
            if constexpr (std::is_same_v<T, std::string>) {
                const auto* s = node.as_string();
                if (!s || !validString(f, s->get())) return false;
                out.*member = s->get();
            } else if constexpr (std::is_same_v<T, bool>) {
                const auto* b = node.as_boolean();
                if (!b) return false;
                out.*member = b->get();
            } else if constexpr (std::is_same_v<T, int>) {
                const auto* i = node.as_integer();
                if (!i) return false;
                const std::int64_t v = i->get();
                // Compared in 64 bits before the cast to int. Narrowed first, 4294967616 would
                // typically turn into 320 and pass as a window width.
                if (v < static_cast<std::int64_t>(f.lo) || v > static_cast<std::int64_t>(f.hi)) return false;
                out.*member = static_cast<int>(v);
            } else {
                double v = 0.0;
                if (const auto* d = node.as_floating_point()) {
                    v = d->get();
                } else if (const auto* i = node.as_integer()) {
                    // A whole number is accepted for a decimal setting, so `seconds = 30` works as
                    // well as `30.0`.
                    v = static_cast<double>(i->get());
                } else {
                    return false;
                }
                // TOML can spell inf and nan. A nan is neither below `lo` nor above `hi`, so
                // without the isfinite test it would pass the range check.
                if (!std::isfinite(v) || v < f.lo || v > f.hi) return false;
                out.*member = static_cast<float>(v);
            }
            return true;
        },
        f.member);
}

std::string defaultText(const Field& f) {
    // A default-constructed Settings, the same starting point as in fromText(), so the message
    // names the value that really stays in force.
    static const Settings defaults;
    return std::visit(
        [&](auto member) -> std::string {
            const auto& v = defaults.*member;
            using T = std::remove_cvref_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::string>) {
                return quotedText(v);
            } else if constexpr (std::is_same_v<T, bool>) {
                return v ? "true" : "false";
            } else {
                return fmt::format("{}", v);
            }
        },
        f.member);
}

// Sends one message line to the log and, when asked for, to the caller's list.
using Reporter = std::function<void(std::string)>;

// The entries of a table in the order they appear in the file, so messages follow the file.
std::vector<std::pair<std::string_view, const toml::node*>> inFileOrder(const toml::table& table) {
    // A toml::table iterates by key name, hence the sort by source position. The result holds
    // views and pointers into the table, which must outlive it.
    std::vector<std::pair<std::string_view, const toml::node*>> out;
    for (auto&& [key, node] : table) out.emplace_back(key.str(), &node);
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) {
        const auto& pa = a.second->source().begin;
        const auto& pb = b.second->source().begin;
        // The column decides between entries on one line, as in an inline table.
        return pa.line != pb.line ? pa.line < pb.line : pa.column < pb.column;
    });
    return out;
}

// The keys (or the button) of one [keys] or [pad] entry, or nullopt when it is not of that form.
std::optional<std::vector<std::string>> bindingWords(const toml::node& node, bool pad) {
    std::vector<std::string> words;
    if (const auto* s = node.as_string()) {
        // An empty button text gives an empty list, which means no button. An empty key text is
        // kept as a word, so replaceKeys() refuses it as an unknown name.
        if (!pad || !s->get().empty()) words.push_back(s->get());
        return words;
    }
    // Only [keys] may hold a list. An empty one gives no words, which unbinds the action; a single
    // entry that is not a string spoils the whole list.
    const auto* list = pad ? nullptr : node.as_array();
    if (!list) return std::nullopt;
    for (const toml::node& k : *list) {
        const auto* ks = k.as_string();
        if (!ks) return std::nullopt;
        words.push_back(ks->get());
    }
    return words;
}

// An empty `words` unbinds the action in both cases: replaceKeys() takes the empty list, and
// replacePad() takes an empty name. readBindings() relies on this to clear the actions.
bool bindWords(ActionBindings& t, const std::string& action, const std::vector<std::string>& words, bool pad,
               std::string* why) {
    if (!pad) return t.replaceKeys(action, words, why);
    return t.replacePad(action, words.empty() ? std::string() : words.front(), why);
}

// [keys] and [pad]: each entry replaces one action's binding when it is sound. The actions the
// file names start unbound and take their entries in file order, so a file can swap two keys;
// a bad entry (an unknown name, a key given to two actions, hostile text) gets one line and its
// default back, less any key the file gave to another action.
void readBindings(Settings& out, const toml::table& table, bool pad, const Reporter& report) {
    const std::string_view section = pad ? "pad" : "keys";
    struct Entry {
        std::string action;
        const toml::node* node;
        std::optional<std::vector<std::string>> words;
    };
    std::vector<Entry> entries;
    for (const auto& [key, nodePtr] : inFileOrder(table)) {
        if (!out.bindings.find(key)) {
            report(fmt::format("settings: unknown key {}.{}; ignored", section, keyName(key)));
            continue;
        }
        entries.push_back({std::string(key), nodePtr, bindingWords(*nodePtr, pad)});
    }
    // Copied before anything is cleared, since the refused entries take their old bindings from
    // it.
    const ActionBindings before = out.bindings;
    // Without this step a swap would fail. With W on one action and S on another, giving S to the
    // first would be refused because the second still holds it.
    for (const Entry& e : entries) bindWords(out.bindings, e.action, {}, pad, nullptr);
    std::vector<const Entry*> refused;
    for (const Entry& e : entries) {
        std::string why = pad ? "not a gamepad button name" : "not a key name or a list of them";
        // `why` keeps its starting text when the entry has the wrong form, because bindWords() is
        // then not called; otherwise the refusal overwrites it.
        if (e.words && bindWords(out.bindings, e.action, *e.words, pad, &why)) continue;
        refused.push_back(&e);
        report(fmt::format("settings: {}.{} = {} is not a valid binding ({}); using its default", section, e.action,
                           describe(*e.node), why.substr(0, 160)));
    }
    // Runs after all the entries have been tried, so a default coming back cannot take a key that
    // a later, valid entry asked for.
    for (const Entry* e : refused) {
        const ActionBinding* old = before.find(e->action);
        std::vector<std::string> kept;
        for (const std::string& w : pad ? std::vector<std::string>{old->pad} : old->keys) {
            if (w.empty()) continue;
            // Keys now held by another action are left out. If an action had W and Up and the file
            // gave W to another, it gets Up alone. Filtering first matters because replaceKeys()
            // refuses the whole list for one clash.
            const ActionBinding* owner = pad ? out.bindings.actionOfPad(w) : out.bindings.actionOfKey(w);
            if (owner) report(fmt::format("settings: {}.{} loses {} to {}.{}", section, e->action, quotedText(w), section, owner->name));
            else kept.push_back(w);
        }
        bindWords(out.bindings, e->action, kept, pad, nullptr);
    }
}

void readTable(Settings& out, const toml::table& root, const Reporter& report) {
    for (const auto& [section, sectionPtr] : inFileOrder(root)) {
        const toml::node& sectionNode = *sectionPtr;
        // These two come first because their keys are action names, which the field table does not
        // know.
        if (section == "keys" || section == "pad") {
            if (const toml::table* table = sectionNode.as_table()) {
                readBindings(out, *table, section == "pad", report);
            } else {
                report(fmt::format("settings: {} = {} is not a valid value; using the defaults of [{}]", section,
                                   describe(sectionNode), section));
            }
            continue;
        }
        if (!isSection(section)) {
            report(fmt::format("settings: unknown key {}; ignored", keyName(section)));
            continue;
        }
        const toml::table* table = sectionNode.as_table();
        if (!table) {
            report(fmt::format("settings: {} = {} is not a valid value; using the defaults of [{}]", section,
                               describe(sectionNode), section));
            continue;
        }
        for (const auto& [key, nodePtr] : inFileOrder(*table)) {
            const toml::node& node = *nodePtr;
            const Field* f = findField(section, key);
            if (!f) {
                report(fmt::format("settings: unknown key {}.{}; ignored", section, keyName(key)));
                continue;
            }
            // A failed apply() has not touched the field, so reporting is enough and the loop goes
            // on with the next key.
            if (!apply(out, *f, node))
                report(fmt::format("settings: {}.{} = {} is not a valid value; using {}", section, f->key,
                                   describe(node), defaultText(*f)));
        }
    }
}

// Holds the defaults until use() is called.
Settings& globalSettings() {
    static Settings s;
    return s;
}

}  // namespace

Settings Settings::load(const std::filesystem::path& file, std::vector<std::string>* messages) {
    Settings out;
    const Reporter report = [messages](std::string line) {
        Log::warn(line);
        if (messages) messages->push_back(std::move(line));
    };
    std::error_code ec;
    const auto status = std::filesystem::status(file, ec);
    // A missing file is normal and gives the defaults without a message. It is tested before `ec`,
    // so that it is not reported as a read error.
    if (status.type() == std::filesystem::file_type::not_found) return out;
    const std::string name = file.string();
    if (ec) {
        report(fmt::format("settings: cannot read {} ({}); using defaults", name, ec.message()));
        return out;
    }
    // Folders, pipes and devices stop here; reading a pipe, for one, could wait without end.
    if (status.type() != std::filesystem::file_type::regular) {
        report(fmt::format("settings: cannot read {} (not a regular file); using defaults", name));
        return out;
    }
    const auto size = std::filesystem::file_size(file, ec);
    // The size is checked before the file is read into memory. `ec` is tested first because the
    // size means nothing after an error.
    if (ec || size > kMaxFileBytes) {
        report(fmt::format("settings: cannot read {} ({}); using defaults", name,
                           ec ? ec.message() : std::string("larger than 1 MiB")));
        return out;
    }
    std::ifstream in(file, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in && !in.eof()) {
        report(fmt::format("settings: cannot read {}; using defaults", name));
        return out;
    }

    return fromText(text, name, messages);
}

Settings Settings::fromText(std::string_view text, const std::string& name, std::vector<std::string>* messages) {
    Settings out;
    const Reporter report = [messages](std::string line) {
        Log::warn(line);
        if (messages) messages->push_back(std::move(line));
    };
    // Every key of a good file is [section] then key, or section.key: two parts.
    if (TomlKeys::tooDeep(text)) {
        // Checked ahead of the parser, so text with such keys never reaches it.
        report(fmt::format("settings: {} has a key of more than {} parts; using defaults", name, TomlKeys::kMaxParts));
        return Settings{};
    }

#if TOML_EXCEPTIONS
    // toml++ either throws or returns a result object, depending on how it is built. The two
    // branches must keep the same message and the same outcome: readTable() runs only after a
    // complete parse, so a syntax error never leaves half the file applied.
    try {
        const toml::table root = toml::parse(text, name);
        readTable(out, root, report);
    } catch (const toml::parse_error& e) {
        report(fmt::format("settings: {} line {}, column {}: {}; using defaults", name, e.source().begin.line,
                           e.source().begin.column, e.description()));
        return Settings{};
    }
#else
    toml::parse_result result = toml::parse(text, name);
    if (!result) {
        const auto& e = result.error();
        report(fmt::format("settings: {} line {}, column {}: {}; using defaults", name, e.source().begin.line,
                           e.source().begin.column, e.description()));
        return Settings{};
    }
    readTable(out, result.table(), report);
#endif
    return out;
}

namespace {

// Something under this name that is not a table is replaced by an empty one, so `audio = 3` gives
// way to an [audio] section. An existing table keeps its entries.
toml::table& sectionOf(toml::table& table, std::string_view name) {
    if (!table.contains(name) || !table[name].is_table()) table.insert_or_assign(name, toml::table{});
    return *table[name].as_table();
}

void writeBindings(toml::table& table, const ActionBindings& bindings) {
    toml::table& keys = sectionOf(table, "keys");
    toml::table& pad = sectionOf(table, "pad");
    // Unbound actions are written too, as an empty list and an empty text. Reading takes both as
    // "no binding", whereas an action left out of the file would get its default back.
    for (const ActionBinding& b : bindings.actions()) {
        toml::array list;
        for (const std::string& k : b.keys) list.push_back(k);
        keys.insert_or_assign(b.name, std::move(list));
        pad.insert_or_assign(b.name, b.pad);
    }
}

}  // namespace

// Writes every field as well as the bindings, unlike savePlayerChoices(), which touches only the
// player's choices.
std::string Settings::toToml() const {
    toml::table table;
    for (const Field& f : kFields)
        std::visit(
            [&](auto member) {
                const auto& v = this->*member;
                using T = std::remove_cvref_t<decltype(v)>;
                // TOML numbers are doubles and 64-bit integers, so the narrower members are
                // widened first. The widening is exact, but a float such as 0.1f may show more
                // digits in the file than were typed.
                if constexpr (std::is_same_v<T, float>)
                    sectionOf(table, f.section).insert_or_assign(f.key, static_cast<double>(v));
                else if constexpr (std::is_same_v<T, int>)
                    sectionOf(table, f.section).insert_or_assign(f.key, static_cast<std::int64_t>(v));
                else
                    sectionOf(table, f.section).insert_or_assign(f.key, v);
            },
            f.member);
    writeBindings(table, bindings);
    std::ostringstream out;
    out << table << '\n';
    return out.str();
}

// Hands out the shared object itself, so a change made through it takes effect for every later
// reader.
Settings& Settings::current() { return globalSettings(); }
// Copies into the existing object, so references taken from current() stay valid and see the new
// values.
void Settings::use(const Settings& settings) { globalSettings() = settings; }

namespace {
// Empty until useFile() is called, which keepChoices() takes to mean that nothing is to be saved.
std::filesystem::path& settingsFile() {
    static std::filesystem::path file;
    return file;
}
}  // namespace

void Settings::useFile(const std::filesystem::path& file) { settingsFile() = file; }
const std::filesystem::path& Settings::file() { return settingsFile(); }

// The result of the save is not passed on; a failure shows only as a warning in the log.
void Settings::keepChoices() {
    if (!file().empty()) savePlayerChoices(file(), current());
}

bool Settings::savePlayerChoices(const std::filesystem::path& file, const Settings& settings, std::string* error) {
    // Logs the reason, hands it to the caller if asked, and returns false, so that each failing
    // step can be a single return.
    auto fail = [&](std::string message) {
        Log::warn("settings: " + message);
        if (error) *error = std::move(message);
        return false;
    };
    if (file.empty()) return fail("there is no settings file to write");
    // Starts from what the file holds, so entries not set below, such as window sizes and unknown
    // keys, survive the save. Comments do not, as the parser drops them. A missing file starts
    // from an empty table.
    toml::table table;
    std::error_code ec;
    if (std::filesystem::exists(file, ec)) {
        // Same limit as in load(), which would not read such a file either.
        if (std::filesystem::file_size(file, ec) > kMaxFileBytes) return fail(file.string() + " is too large to rewrite");
        try {
            table = toml::parse_file(file.string());
        } catch (const toml::parse_error&) {
            // Never overwrite a file the player may want to mend by hand.
            return fail(file.string() + " is not TOML; the choices are kept for this run only");
        }
    }
    auto section = [&table](std::string_view name) -> toml::table& { return sectionOf(table, name); };
    toml::table& controls = section("controls");
    controls.insert_or_assign("look_sensitivity", static_cast<double>(settings.lookSensitivity));
    controls.insert_or_assign("invert_look", settings.invertLook);
    controls.insert_or_assign("touch_button_size", static_cast<double>(settings.touchButtonSize));
    // Sets an entry for each action in the bindings; names in the file that match no action stay
    // as they are.
    writeBindings(table, settings.bindings);
    section("replays").insert_or_assign("record", settings.recordReplays);
    section("audio").insert_or_assign("master_volume", static_cast<double>(settings.masterVolume));
    section("window").insert_or_assign("fullscreen", settings.fullscreen);
    toml::table& access = section("accessibility");
    access.insert_or_assign("captions", settings.captions);
    access.insert_or_assign("threat_cue", settings.threatCue);
    access.insert_or_assign("assist", settings.assist);
    // A bare file name has an empty parent path, which cannot be created, so "." stands in for it.
    // `ec` is not looked at here: if the folder is missing, opening the file below fails and is
    // reported.
    std::filesystem::create_directories(file.parent_path().empty() ? "." : file.parent_path(), ec);
    // Placed beside the target so that the rename stays within one file system, where it can
    // replace the file without copying.
    const std::filesystem::path temp = file.string() + ".new";
    {
        // Writing goes to the side file, so a failure here leaves the old settings untouched. The
        // inner scope closes the stream before the rename, because Windows may refuse to move a
        // file that is still open.
        std::ofstream out(temp, std::ios::trunc);
        if (!out) return fail("cannot write " + temp.string());
        out << table << '\n';
        if (!out.good()) return fail("cannot write " + temp.string());
    }
    std::filesystem::rename(temp, file, ec);
    if (ec) return fail("cannot replace " + file.string() + ": " + ec.message());
    HostSystem::savedFilesChanged();  // a browser keeps the file on the page's storage
    return true;
}

}  // namespace engine
