#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <jpeglib.h>

#include "platform/ImageCodecs.h"

namespace greenmoot {

using namespace codec;

namespace {

// libjpeg reports fatal errors through a callback that must not return; it jumps back
// to the decoder, which then cleans up.
struct JpegError {
  jpeg_error_mgr manager;
  std::jmp_buf jump;
};

[[noreturn]] void jpegFail(j_common_ptr info) {
  std::longjmp(reinterpret_cast<JpegError*>(info->err)->jump, 1);
}

void jpegQuiet(j_common_ptr) {}

// A damaged progressive file can hold thousands of tiny scans, each costing a pass over
// the whole picture; no real picture has more than a few dozen.
constexpr int kMaxScans = 256;
// The best packing a JPEG reaches is a few hundred pixels a byte (flat areas); a header
// asking for more than this from its file is damaged, and would cost the whole picture's
// memory and time to decode into grey.
constexpr std::uint64_t kMaxPixelsPerByte = 1024;
constexpr long kMaxDecoderMemory = 512L * 1024 * 1024;

void limitScans(j_common_ptr common) {
  const auto* info = reinterpret_cast<j_decompress_ptr>(common);
  if (info->input_scan_number > kMaxScans) {
    jpegFail(common);
  }
}

// Everything that owns memory lives outside the function that calls setjmp, so the jump
// leaves no C++ object in an undefined state.
struct JpegDecodeJob {
  const std::uint8_t* data;
  std::size_t size;
  std::vector<std::uint8_t>* row;
  ImageFile* file;
};

bool runJpegDecode(JpegDecodeJob& job) {
  jpeg_decompress_struct info{};
  JpegError error{};
  info.err = jpeg_std_error(&error.manager);
  error.manager.error_exit = jpegFail;
  error.manager.output_message = jpegQuiet;
  if (setjmp(error.jump) != 0) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  info.mem->max_memory_to_use = kMaxDecoderMemory;
  jpeg_progress_mgr progress{};
  progress.progress_monitor = limitScans;
  info.progress = &progress;
  jpeg_mem_src(&info, job.data, static_cast<unsigned long>(job.size));
  if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK ||
      !sensibleSize(info.image_width, info.image_height) ||
      std::uint64_t{info.image_width} * info.image_height >
          kMaxPixelsPerByte * std::uint64_t{job.size}) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&info);
  start(*job.file, info.output_width, info.output_height);
  job.row->resize(static_cast<std::size_t>(info.output_width) * 3);
  while (info.output_scanline < info.output_height) {
    const std::size_t y = info.output_scanline;
    JSAMPROW rows[1] = {job.row->data()};
    if (jpeg_read_scanlines(&info, rows, 1) != 1) {
      break;
    }
    std::uint32_t* target = job.file->pixels.data() + y * info.output_width;
    for (std::size_t x = 0; x < info.output_width; ++x) {
      const std::uint8_t* p = job.row->data() + x * 3;
      target[x] = packPixel(p[0], p[1], p[2], 0xFF);
    }
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return true;
}

struct JpegEncodeJob {
  const std::uint32_t* pixels;
  int width;
  int height;
  int quality;
  std::vector<std::uint8_t>* row;
  unsigned char** output;
  unsigned long* outputSize;
};

bool runJpegEncode(JpegEncodeJob& job) {
  jpeg_compress_struct info{};
  JpegError error{};
  info.err = jpeg_std_error(&error.manager);
  error.manager.error_exit = jpegFail;
  error.manager.output_message = jpegQuiet;
  if (setjmp(error.jump) != 0) {
    jpeg_destroy_compress(&info);
    return false;
  }
  jpeg_create_compress(&info);
  jpeg_mem_dest(&info, job.output, job.outputSize);
  info.image_width = static_cast<JDIMENSION>(job.width);
  info.image_height = static_cast<JDIMENSION>(job.height);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, job.quality, TRUE);
  jpeg_start_compress(&info, TRUE);
  job.row->resize(static_cast<std::size_t>(job.width) * 3);
  while (info.next_scanline < info.image_height) {
    const std::uint32_t* source =
        job.pixels + static_cast<std::size_t>(info.next_scanline) * job.width;
    for (int x = 0; x < job.width; ++x) {
      std::uint8_t* p = job.row->data() + static_cast<std::size_t>(x) * 3;
      p[0] = static_cast<std::uint8_t>(source[x] >> 16);
      p[1] = static_cast<std::uint8_t>(source[x] >> 8);
      p[2] = static_cast<std::uint8_t>(source[x]);
    }
    JSAMPROW rows[1] = {job.row->data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  return true;
}

}  // namespace

namespace codec {

ImageFile decodeJpeg(const std::uint8_t* data, std::size_t size) {
  ImageFile file;
  std::vector<std::uint8_t> row;
  JpegDecodeJob job{data, size, &row, &file};
  if (!runJpegDecode(job)) {
    return invalid();
  }
  return file;
}

}  // namespace codec

using codec::writeBytes;

bool writeJpeg(const std::filesystem::path& path, const std::uint32_t* pixels, int width,
               int height, int quality) {
  if (pixels == nullptr || width <= 0 || height <= 0) {
    return false;
  }
  std::vector<std::uint8_t> row;
  unsigned char* output = nullptr;
  unsigned long outputSize = 0;
  JpegEncodeJob job{pixels, width, height, quality, &row, &output, &outputSize};
  const bool encoded = runJpegEncode(job);
  const bool ok = encoded && output != nullptr && writeBytes(path, output, outputSize);
  std::free(output);
  return ok;
}

}  // namespace greenmoot
