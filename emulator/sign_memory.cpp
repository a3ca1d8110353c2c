/*
 * Holds the image bytes, keeps columns_ in step with one parameter-block byte, and bumps revision_
 * on every change so a keeper knows when to save. setColumns writes that byte, while store and
 * load adopt it when they cover it with a non-zero value. load reads one byte beyond the image to
 * detect an over-long file and reports how far it got in an ImageLoad. save goes through
 * writeFileAtomically.
 */
#include "emulator/sign_memory.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "common/atomic_file.h"

namespace lumivox {

std::string ImageLoad::message() const {
  switch (outcome) {
    case Outcome::Complete:
      return {};
    case Outcome::Short:
      return "die Speicherdatei enthält nur " + std::to_string(bytesRead) + " von " +
             std::to_string(SignMemory::imageBytes) + " Bytes; der Rest bleibt im Auslieferungszustand";
    case Outcome::TooLong:
      return "die Speicherdatei ist länger als " + std::to_string(SignMemory::imageBytes) + " Bytes; der Rest wird übergangen";
    case Outcome::Missing:
      return "die Speicherdatei gibt es nicht";
    case Outcome::Unreadable:
      return "die Speicherdatei kann nicht gelesen werden";
  }
  return {};
}

SignMemory::SignMemory(std::uint8_t columns) : image_(imageBytes, 0), columns_(columns) {
  resetToDelivery();
  // The reset in the constructor bumps the revision, and this puts a fresh memory back at 0.
  revision_ = 0;
}

void SignMemory::setColumns(std::uint8_t columns) {
  columns_ = columns;
  image_[columnCountOffset] = columns;
  ++revision_;
}

void SignMemory::store(std::size_t offset, const Bytes& data) {
  // An offset past the image changes nothing and doesn't bump the revision.
  if (offset >= imageBytes) return;
  const std::size_t count = std::min(data.size(), imageBytes - offset);
  std::copy_n(data.begin(), count, image_.begin() + static_cast<std::ptrdiff_t>(offset));
  // The byte sits at offset 7394, so a store of 8 bytes at 7390 covers it.
  if (offset <= columnCountOffset && columnCountOffset < offset + count) adoptColumnCountByte();
  ++revision_;
}

void SignMemory::resetToDelivery() {
  // The text area fills with separators, and everything from 6912 on is zeroed, including the
  // parameter block, before the column byte is restored.
  std::fill_n(image_.begin(), textAreaBytes, textSeparator);
  std::fill(image_.begin() + graphicAreaOffset, image_.end(), 0);
  image_[columnCountOffset] = columns_;
  ++revision_;
}

ImageLoad SignMemory::load(const std::filesystem::path& path) {
  ImageLoad result;
  std::error_code error;
  // A missing path, or an error checking it, leaves the outcome Missing and the image untouched.
  if (!std::filesystem::exists(path, error)) return result;
  std::ifstream file(path, std::ios::binary);
  if (!std::filesystem::is_regular_file(path, error) || !file) {
    result.outcome = ImageLoad::Outcome::Unreadable;
    return result;
  }
  // One byte beyond the image lets a longer file be seen as TooLong.
  Bytes content(imageBytes + 1);
  file.read(reinterpret_cast<char*>(content.data()), static_cast<std::streamsize>(content.size()));
  // Only bad() counts as failure, because a short file sets eof and fail as expected.
  if (file.bad()) {
    result.outcome = ImageLoad::Outcome::Unreadable;
    return result;
  }
  const auto got = static_cast<std::size_t>(file.gcount());
  result.bytesRead = std::min(got, imageBytes);
  // A file of 7000 bytes gives Short with bytesRead 7000, and bytes 7000 and up keep their values.
  result.outcome = got > imageBytes   ? ImageLoad::Outcome::TooLong
                   : got < imageBytes ? ImageLoad::Outcome::Short
                                      : ImageLoad::Outcome::Complete;
  std::copy_n(content.begin(), result.bytesRead, image_.begin());
  // The column byte is adopted only if the file reached it.
  if (result.bytesRead > columnCountOffset) adoptColumnCountByte();
  ++revision_;
  return result;
}

bool SignMemory::save(const std::filesystem::path& path) const { return writeFileAtomically(path, image_); }

void SignMemory::adoptColumnCountByte() {
  // A zero byte keeps the column count already set.
  if (image_[columnCountOffset] != 0) columns_ = image_[columnCountOffset];
}

}  // namespace lumivox
