// zavtool config FOLDER: the settings as the tutor reads them from FOLDER/config.txt.
#include <cstdio>

#include "core/app/config.h"
#include "core/base/strings.h"
#include "zavtool/commands.h"

namespace zav::tool {
namespace {

// Six lowercase hex digits, zero-padded: 0xff8000 gives "ff8000" and 0xff gives "0000ff"; the
// 16-byte buffer holds all eight digits of any 32-bit value.
std::string Colour(std::uint32_t value) {
    char text[16];
    std::snprintf(text, sizeof text, "%06x", static_cast<unsigned>(value));
    return text;
}

std::string Bool(bool value) {
    return value ? "true" : "false";
}

}  // namespace

int RunConfig(Args args) {
    // Exactly one argument, the folder that holds config.txt.
    if (args.size() != 1)
        return Fail(Tr(QT_TRANSLATE_NOOP("zavtool", "uso: zavtool config CARPETA")));
    CConfig config;
    // As in the tutor, a missing file is reported and the defaults stand.
    if (!config.Read(args[0])) Notice(text::kConfigMissing);

    // Keys in a fixed order, one key=value line each; the audio value is cast to int so that
    // std::to_string can print it.
    const std::pair<const char*, std::string> lines[] = {
        {"col_bgnd", Colour(config.col_bgnd)},
        {"col_top_tl", Colour(config.col_top_tl)},
        {"col_top_br", Colour(config.col_top_br)},
        {"col_status", Colour(config.col_status)},
        {"col_srce", Colour(config.col_srce)},
        {"col_box", Colour(config.col_box)},
        {"col_bottom_tl", Colour(config.col_bottom_tl)},
        {"col_bottom_br", Colour(config.col_bottom_br)},
        {"col_ex", Colour(config.col_ex)},
        {"col_caret", Colour(config.col_caret)},
        {"col_blobs", Colour(config.col_blobs)},
        {"cursor_shape", Bool(config.cursor_shape)},
        {"cursor_flash", Bool(config.cursor_flash)},
        {"affiliation", config.affiliation},
        {"audio", std::to_string(static_cast<int>(config.audio))},
        {"auto_advance", std::to_string(config.auto_advance)},
        {"auto_num", std::to_string(config.auto_num)},
        {"auto_type", std::to_string(config.auto_type)},
        {"auto_check", Bool(config.auto_check)},
        {"ok_thresh", std::to_string(config.ok_thresh)},
        {"font_name", config.font_name},
        {"font_size", std::to_string(config.font_size)},
    };
    for (const auto& [key, value] : lines) Out(std::string(key) + "=" + value + "\n");
    // Succeeds whenever a folder is given, even if only the defaults were printed.
    return 0;
}

}  // namespace zav::tool
