// The link reading whatever the sign sends: each byte string the program writes is answered by the script in
// the input (silence, a piece of it, an echo, a whole memory read, an acknowledgement), late or early, and a
// few exchanges are run one after another on virtual time.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "common/data_file_names.h"
#include "fuzz/fuzz_input.h"
#include "link/date_time_command.h"
#include "link/display_link.h"
#include "link/display_search.h"
#include "link/text_memory_command.h"
#include "link/wire.h"
#include "textmem/image_fetch.h"
#include "tests/support/scripted_port.h"
#include "tests/support/virtual_host.h"
#include "common/file_read.h"

using namespace lumivox;

namespace {

constexpr std::size_t maxExchanges = 6;

// The answer of a memory read: a patterned image, its XOR byte (perhaps spoilt) and the two trailing bytes,
// perhaps cut short.
Bytes memoryReadAnswer(fuzz::FuzzInput& input) {
  const std::uint8_t seed = input.byte();
  Bytes answer(MemoryImageSize);
  for (std::size_t i = 0; i < answer.size(); ++i) answer[i] = static_cast<std::uint8_t>(seed * i + (i >> 3));
  answer.push_back(static_cast<std::uint8_t>(xorCheck(answer, MemoryImageSize) ^ input.byte()));
  answer.push_back(0);
  answer.push_back(0);
  if (input.flag()) answer.resize(input.word() % (ReadCompleteBytes + 8));
  return answer;
}

void respond(fuzz::FuzzInput& input, const Bytes& written, testing::ScriptedPort& port) {
  const std::uint8_t kind = input.byte();
  const std::int64_t delayMicros = input.byte() * 200;
  switch (kind % 5) {
    case 0:
      return;
    case 1:
      port.answer(input.takeShort(), delayMicros);
      return;
    case 2: {
      Bytes echo = written;
      if (!echo.empty()) echo[input.byte() % echo.size()] ^= input.byte();
      port.answer(echo, delayMicros);
      return;
    }
    case 3:
      port.answer(memoryReadAnswer(input), delayMicros);
      return;
    default:
      port.answer({AcknowledgeByte}, delayMicros);
      return;
  }
}

class Exchanges {
 public:
  explicit Exchanges(fuzz::FuzzInput& input) : input_(input) {
    port_.responder = [this](const Bytes& written, testing::ScriptedPort& port) { respond(input_, written, port); };
    link_.openDisplayPort(1, LineSettings{});
  }

  void runOne() {
    const std::size_t boxesBefore = errorBoxes();
    switch (input_.byte() % 8) {
      case 0:
        link_.wakeDisplay(input_.inRange(1, 200), input_.flag());
        break;
      case 1:
      {
        const DisplayLink::MemoryRead read = link_.readDisplayMemory();
        checkRead(read.image, read.failure, boxesBefore);
      }
        break;
      case 2:
        readToFile(boxesBefore);
        break;
      case 3: {
        const DisplayLink::StatusAnswer answer =
            link_.queryDisplayStatus(input_.inRange(1, 8), input_.inRange(1, 100));
        identifiesDisplay(answer.bytes, answer.ticks);
        break;
      }
      case 4:
        writeBlocks(boxesBefore);
        break;
      case 5:
        if (const auto active = queryActiveTextMemory(link_)) fuzz::require(*active >= 0 && *active <= 50);
        break;
      case 6:
        sendDateTime(link_, WallTime{2024, 2, 29, 23, 59, 58, 4});
        break;
      default: {
        const int number = input_.inRange(0, 50);
        const Activation result = activateTextMemory(link_, number);
        fuzz::require(result.outcome != Activation::Outcome::Activated || result.active == number);
        break;
      }
    }
    fuzz::require(link_.idle());
  }

 private:
  std::size_t errorBoxes() const { return host_.messages.size(); }

  // A read that passes hands over exactly the image with a matching XOR byte; one that fails shows one box.
  // (A read refused at the wake keeps the wake's answer in rxBuffer, which may be of any length.)
  void checkRead(const std::optional<Bytes>& image, std::optional<LinkFailure> failure, std::size_t boxesBefore) {
    fuzz::require(image.has_value() != failure.has_value() && link_.lastFailure() == failure);
    if (!image) {
      fuzz::require(errorBoxes() == boxesBefore + 1);
      return;
    }
    fuzz::require(image->size() == MemoryImageSize && errorBoxes() == boxesBefore);
    const Bytes& answer = link_.exchange().rxBuffer();
    fuzz::require(answer.size() > MemoryImageSize && answer.size() <= ReadCompleteBytes);
    fuzz::require(xorCheck(*image, MemoryImageSize) == answer[MemoryImageSize]);
  }

  // A failed read keeps the image file as it was.
  void readToFile(std::size_t boxesBefore) {
    const Bytes old{1, 2, 3};
    const auto path = fuzz::scratch().write(file_names::memoryImage, old);
    bool imageFetched = false;
    const FetchedImage fetched = fetchDisplayImage(link_, path, imageFetched);
    const auto& image = fetched.image;
    checkRead(image, fetched.failure, boxesBefore);
    const Bytes now = readFileUpTo(path, MemoryImageSize + 1).bytes;
    fuzz::require(image ? now == *image : now == old);
  }

  void writeBlocks(std::size_t boxesBefore) {
    const std::size_t blocks = static_cast<std::size_t>(input_.inRange(1, 3));
    const Bytes data(blocks * BlockSize, input_.byte());
    const std::size_t writesBefore = port_.writes.size();
    const WriteTiming timing{input_.inRange(1, 100), input_.inRange(0, 20), input_.inRange(1, 100)};
    const bool sent = static_cast<bool>(link_.writeMemoryBlock(TextAreaAddress, data, timing));
    fuzz::require(sent == (errorBoxes() == boxesBefore) && sent == !link_.lastFailure());
    if (!sent) return;
    const auto goAheads = std::count(port_.writes.begin() + static_cast<std::ptrdiff_t>(writesBefore),
                                     port_.writes.end(), Bytes{BlockGoAhead});
    fuzz::require(static_cast<std::size_t>(goAheads) == blocks);
  }

  fuzz::FuzzInput& input_;
  testing::VirtualHost host_;
  testing::ScriptedPort port_{host_};
  DisplayLink link_{port_, host_};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::FuzzInput input(data, size);
  Exchanges exchanges(input);
  for (std::size_t n = 0; n < maxExchanges && !input.empty(); ++n) exchanges.runOne();
  return 0;
}
