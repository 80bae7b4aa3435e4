/*
 * Writes a SoundBuffer to disk either as Ogg Vorbis through libvorbisenc or as 16-bit
 * little-endian PCM WAV. writeOgg sets up the Vorbis info, comment, analysis and block state and
 * an Ogg stream. It flushes the three header packets onto their own pages, then feeds the
 * interleaved samples in blocks of at most kBlock frames and drains each encoded packet into pages
 * through writePages. Both writers return false when the file cannot be opened or a later write
 * failed, and writeOgg also refuses any channel count other than 1 or 2.
 */
#include "SoundFiles.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <vorbis/vorbisenc.h>

namespace greenmoot::soundgen {
namespace {

constexpr int kOggSerial = 0x47726D74;  // fixed, for byte-identical files
// Frames handed to the encoder per analysis buffer.
constexpr int kBlock = 1024;

// Writes the finished pages; true once the last page of the stream went out.
bool writePages(std::ofstream& file, ogg_stream_state& stream, bool flush) {
  ogg_page page;
  bool last = false;
  // Flushing forces out a partly filled page, while pageout returns only full pages, so the caller
  // picks flush for headers and the end of the stream.
  while ((flush ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page)) != 0) {
    file.write(reinterpret_cast<const char*>(page.header), page.header_len);
    file.write(reinterpret_cast<const char*>(page.body), page.body_len);
    // Remembers whether any page written in this call carried the end-of-stream flag.
    last = last || ogg_page_eos(&page) != 0;
  }
  return last;
}

}  // namespace

bool writeOgg(const std::filesystem::path& path, const SoundBuffer& sound, float quality) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (!file || sound.channels < 1 || sound.channels > 2) {
    return false;
  }
  vorbis_info info;
  vorbis_info_init(&info);
  // On a rejected channel count, rate or quality, only the info has been initialised, so only it
  // is cleared.
  if (vorbis_encode_init_vbr(&info, sound.channels, kSampleRate, quality) != 0) {
    vorbis_info_clear(&info);
    return false;
  }
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  vorbis_comment_add_tag(&comment, "ENCODER", "greenmoot soundgen");
  vorbis_dsp_state dsp;
  vorbis_block block;
  vorbis_analysis_init(&dsp, &info);
  vorbis_block_init(&dsp, &block);
  ogg_stream_state stream;
  ogg_stream_init(&stream, kOggSerial);

  ogg_packet header;
  ogg_packet headerComment;
  ogg_packet headerCode;
  // Produces the identification, comment and codebook header packets that must come before any
  // audio.
  vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
  ogg_stream_packetin(&stream, &header);
  ogg_stream_packetin(&stream, &headerComment);
  ogg_stream_packetin(&stream, &headerCode);
  // Flushing here makes the audio data begin on a fresh page after the headers.
  writePages(file, stream, true);

  const std::size_t frames = sound.frames();
  std::size_t done = 0;
  bool ended = false;
  bool allWritten = false;
  while (!ended) {
    // Takes the next slice; for 2500 frames this gives 1024, 1024 and 452, then 0, which ends the
    // stream.
    const std::size_t count = std::min<std::size_t>(kBlock, frames - done);
    if (count == 0) {
      vorbis_analysis_wrote(&dsp, 0);  // end of stream
      allWritten = true;
    } else {
      float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(count));
      for (std::size_t i = 0; i < count; ++i) {
        for (int c = 0; c < sound.channels; ++c) {
          // Splits interleaved frames into per-channel buffers; in stereo, the right sample of
          // frame 3 is samples[7].
          buffer[c][i] = sound.samples[(done + i) * sound.channels + c];
        }
      }
      vorbis_analysis_wrote(&dsp, static_cast<int>(count));
      done += count;
    }
    // Drains every block the analysis has ready, since one write can complete several blocks or
    // none.
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&dsp, &packet) != 0) {
        ogg_stream_packetin(&stream, &packet);
        // Becomes true once a page carrying the end-of-stream flag has gone out.
        ended = writePages(file, stream, false) || ended;
      }
    }
    // After the end was signalled and the loops above drained, the loop stops; any end page still
    // held back is written by the flush below.
    if (allWritten) {
      ended = true;
    }
  }
  writePages(file, stream, true);
  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  // The stream's state reports whether any of the writes above failed.
  return static_cast<bool>(file);
}

bool writeWav(const std::filesystem::path& path, const SoundBuffer& sound) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (!file) {
    return false;
  }
  // Writes in little-endian byte order, as WAV requires, whatever the host order.
  const auto put32 = [&](std::uint32_t v) {
    const char bytes[4] = {static_cast<char>(v), static_cast<char>(v >> 8),
                           static_cast<char>(v >> 16), static_cast<char>(v >> 24)};
    file.write(bytes, 4);
  };
  const auto put16 = [&](std::uint16_t v) {
    const char bytes[2] = {static_cast<char>(v), static_cast<char>(v >> 8)};
    file.write(bytes, 2);
  };
  const auto dataBytes = static_cast<std::uint32_t>(sound.samples.size() * 2);
  file.write("RIFF", 4);
  // The RIFF size counts everything after this field: 4 bytes of "WAVE", a 24-byte fmt chunk and
  // an 8-byte data header, which is 36, plus the samples.
  put32(36 + dataBytes);
  file.write("WAVEfmt ", 8);
  put32(16);
  put16(1);  // PCM
  put16(static_cast<std::uint16_t>(sound.channels));
  put32(kSampleRate);
  // Byte rate: stereo gives 44100 × 2 × 2 = 176400.
  put32(static_cast<std::uint32_t>(kSampleRate * sound.channels * 2));
  // Block align: bytes per frame across all channels.
  put16(static_cast<std::uint16_t>(sound.channels * 2));
  put16(16);
  file.write("data", 4);
  put32(dataBytes);
  for (const float sample : sound.samples) {
    const float clipped = std::clamp(sample, -1.0f, 1.0f);
    // Scaling by 32767 maps -1 and +1 to -32767 and +32767, and going through int16 keeps the
    // two's-complement bit pattern in the uint16.
    put16(static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(clipped * 32767.0f))));
  }
  return static_cast<bool>(file);
}

}  // namespace greenmoot::soundgen
