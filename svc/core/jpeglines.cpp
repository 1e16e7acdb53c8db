#include "jpeglines.h"

#include <csetjmp>
#include <cstring>
#include <vector>

namespace {

struct Errors
{
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
    int warnings = 0;
};

[[noreturn]] void failed(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<Errors*>(info->err)->jump, 1);
}

void message(j_common_ptr info, int level)
{
    if (level < 0)
        ++reinterpret_cast<Errors*>(info->err)->warnings;
}

// The decode itself: nothing with a destructor begins after the jump point.
bool run(const QByteArray& jpeg, CJpegLines& lines, std::vector<JSAMPLE>& row, Errors& errors)
{
    jpeg_decompress_struct info;
    std::memset(&info, 0, sizeof info);
    info.err = jpeg_std_error(&errors.mgr);
    errors.mgr.error_exit = failed;
    errors.mgr.emit_message = message;
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(jpeg.constData()),
                 static_cast<unsigned long>(jpeg.size()));
    jpeg_read_header(&info, TRUE);
    if (lines.setup && !lines.setup(info)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_start_decompress(&info);
    row.resize(size_t(info.output_width) * size_t(info.output_components));
    while (info.output_scanline < info.output_height) {
        JSAMPROW p = row.data();
        if (jpeg_read_scanlines(&info, &p, 1) != 1)
            break;
        if (lines.line)
            lines.line(row.data(), info);
    }
    const bool whole = info.output_scanline == info.output_height;
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return whole;
}

} // namespace

bool CJpegLines::Decode(const QByteArray& jpeg)
{
    std::vector<JSAMPLE> row;
    Errors errors;
    const bool whole = run(jpeg, *this, row, errors);
    warnings = errors.warnings;
    return whole;
}
