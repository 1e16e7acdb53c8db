#pragma once
// The texts of the output formats 0..28 by code, as the wall configuration
// names them: the expected table of the tests of format texts and sizes.

namespace wall_format_test {

const char* const kFormatTexts[] = {
    "720*486/30Hz",          "720*576/25Hz",          "1024*768/60Hz",         "1280*720/24Hz",
    "1280*720/25Hz",         "1280*720/30Hz",         "1280*720/50Hz",         "1280*720/60Hz",
    "1280*1024/60Hz",        "1366*768/60Hz",         "1400*1050/60Hz",        "1440*900/60Hz",
    "1600*1200/60Hz",        "1920*1080/24Hz(1080P)", "1920*1080/25Hz(1080P)", "1920*1080/30Hz(1080P)",
    "1920*1080/48Hz(1080I)", "1920*1080/50Hz(1080I)", "1920*1080/50Hz(1080P)", "1920*1080/60Hz(1080I)",
    "1920*1080/60Hz(1080P)", "1920*1200/60Hz",        "2048*1536/60Hz",        "2560*1600/60Hz",
    "2560*1440/60Hz",        "3840*2160/30Hz",        "3840*2160/60Hz",        "7680*4320/30Hz",
    "7680*4320/60Hz"};

const int kFormatCount = int(sizeof(kFormatTexts) / sizeof(kFormatTexts[0]));

} // namespace wall_format_test
