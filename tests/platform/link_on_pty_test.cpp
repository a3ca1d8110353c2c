// The link as the program runs it (Qt's serial port and event loop) against lumivox-emu on a pseudo-terminal:
// reads that must survive this program not running for a moment, a USB adapter's bursts, and a sign that
// stalls for longer than the read may wait.
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QtTest>
#include <fstream>

#include "common/atomic_file.h"
#include "common/data_file_names.h"
#include "link/display_link.h"
#include "link/wire.h"
#include "platform/event_host.h"
#include "textmem/image_fetch.h"
#include "platform/serial_link.h"
#include "tests/support/emulator_process.h"

using namespace lumivox;

namespace {

const std::string TransferError = " Ein Problem| Fehler in der Datenübertragung !";

// The program's event loop with the error boxes recorded instead of shown.
class RecordingHost : public EventHost {
 public:
  void showMessage(const std::string& text, const std::string& title, MessageIcon) override {
    messages.push_back(title + "|" + text);
  }
  bool askYesNo(const std::string& text, const std::string& title, MessageIcon) override {
    messages.push_back(title + "|" + text);
    return false;
  }
  void setBusyPointer(bool) override {}
  void showCountdown(const std::string&) override {}
  void closeCountdown() override {}

  std::vector<std::string> messages;
};

PortMap deviceAsCom1(const QString& device) {
  PortMap map;
  map.set(1, device.toStdString());
  return map;
}

// A link to the emulator's device, as the program wires it.
struct LinkToDevice {
  RecordingHost host;
  SerialLink serial;
  DisplayLink* link = &serial.link;

  explicit LinkToDevice(const QString& device) : serial(deviceAsCom1(device), host) {
    link->openDisplayPort(1, LineSettings{});
  }
};

}  // namespace

class LinkOnPtyTest : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void readSurvivesTheProgramHeldMidRead_data();
  void readSurvivesTheProgramHeldMidRead();
  void readAndWriteThroughAUsbAdapter();
  void stallLongerThanTheQuietLimitFailsTheReadAndKeepsTheImage();
};

void LinkOnPtyTest::readSurvivesTheProgramHeldMidRead_data() {
  QTest::addColumn<int>("holdMillis");
  QTest::newRow("50 ms") << 50;
  QTest::newRow("longer than the quiet limit") << 200;
}

void LinkOnPtyTest::readSurvivesTheProgramHeldMidRead() {
  QFETCH(int, holdMillis);
  testing::EmulatorProcess emulator({});
  QVERIFY(!emulator.device().isEmpty());
  LinkToDevice line(emulator.device());
  // Halfway through the read, an event handler keeps the event loop while the bytes arrive.
  int held = 0;
  std::size_t receivedWhenHeld = 0;
  std::size_t received = 0;
  QTimer hold;
  hold.setSingleShot(true);
  QObject::connect(&hold, &QTimer::timeout, [&] {
    ++held;
    receivedWhenHeld = received;
    QThread::msleep(static_cast<unsigned long>(holdMillis));
  });
  hold.start(2000);
  const auto image = line.link->readDisplayMemory([&](std::size_t n) { received = n; }).image;
  QCOMPARE(held, 1);
  QVERIFY2(receivedWhenHeld > 0 && receivedWhenHeld < ReadCompleteBytes, "the hold came in the middle of the read");
  QVERIFY(image.has_value());
  QCOMPARE(image->size(), MemoryImageSize);
  QVERIFY(line.host.messages.empty());
}

void LinkOnPtyTest::readAndWriteThroughAUsbAdapter() {
  testing::EmulatorProcess emulator({"--latency-ms", "16", "--text-busy-ms", "100"});
  QVERIFY(!emulator.device().isEmpty());
  LinkToDevice line(emulator.device());
  Bytes texts(6912);
  for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = static_cast<std::uint8_t>(i % 200 + 32);
  QVERIFY(line.link->writeMemoryBlock(TextAreaAddress, texts, write_timing::texts));
  // The sign stores before it listens again.
  line.host.yield(1'000'000, false);
  const auto image = line.link->readDisplayMemory().image;
  QVERIFY(image.has_value());
  QVERIFY(Bytes(image->begin(), image->begin() + 6912) == texts);
  Bytes graphics(256, 0x3C);
  QVERIFY(line.link->writeMemoryBlock(GraphicAreaAddress, graphics, write_timing::graphics));
  QVERIFY(line.host.messages.empty());
}

void LinkOnPtyTest::stallLongerThanTheQuietLimitFailsTheReadAndKeepsTheImage() {
  testing::EmulatorProcess emulator({"--stall-ms", "400,every=3000"});
  QVERIFY(!emulator.device().isEmpty());
  LinkToDevice line(emulator.device());
  QTemporaryDir dir;
  const std::filesystem::path imageFile = dir.filePath(file_names::memoryImage).toStdString();
  const Bytes earlier(7424, 0x42);
  QVERIFY(writeFileAtomically(imageFile, earlier));
  bool imageFetched = true;

  const auto fetched = fetchDisplayImage(*line.link, imageFile, imageFetched);
  QVERIFY(!fetched.image.has_value());
  QVERIFY(!imageFetched);
  QCOMPARE(line.host.messages, std::vector<std::string>{TransferError});
  std::ifstream in(imageFile, std::ios::binary);
  const Bytes kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  QVERIFY(kept == earlier);
}

QTEST_MAIN(LinkOnPtyTest)
#include "link_on_pty_test.moc"
