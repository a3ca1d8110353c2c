// What every SerialPort promises the link, checked on the emulator's in-process port (virtual time), on Qt's
// serial port at a fresh pseudo-terminal from lumivox-emu (real time), and on the network port with that
// pseudo-terminal behind ser2net over RFC 2217 (real time). Each clause runs on every port.
#include <QDeadlineTimer>
#include <QThread>
#include <QtTest>
#include <memory>

#include "emulator/display_emulator.h"
#include "emulator/emulator_port.h"
#include "link/delivery_delay.h"
#include "link/wire.h"
#include "platform/event_host.h"
#include "platform/network_port.h"
#include "platform/qt_serial_port.h"
#include "tests/support/emulator_process.h"
#include "tests/support/ser2net_process.h"

using namespace lumivox;

namespace {

// The sign listens on settings other than the program's usual ones and Qt's defaults (9600 baud, one stop bit),
// so a port that ignored its settings text would not be understood. A pseudo-terminal carries no parity.
const LineSettings SignLine{38400, 'N', 8, 2};
const QStringList SignLineArguments{"--baud", "38400", "--stop-bits", "2"};
// Active text memory 0, 80 columns, firmware 25: the defaults of both emulated signs.
const Bytes StatusAnswer{0, 80, 25, 'L', 'X'};
constexpr int SignPort = 1;
constexpr int AbsentPort = 2;

// A port with an emulated sign behind COM 1 and nothing behind any other number.
class PortRig {
 public:
  virtual ~PortRig() = default;
  virtual SerialPort& port() = 0;
  // Lets the sign's bytes reach the port until it holds count of them, or until none are left on their way
  // (virtual time) or a generous deadline has passed (real time).
  virtual void awaitBuffered(std::size_t count) = 0;
  // Whether the port drives a serial device, on which no character has four data bits; the in-process line
  // carries every readable settings text.
  virtual bool drivesADevice() const = 0;
  // The delivery delay the open line's driver tells, if it tells one.
  virtual std::optional<std::int64_t> driverDelay() const = 0;
};

class EmulatorPortRig : public PortRig {
 public:
  EmulatorPortRig() : sign_(DisplayEmulatorConfig{.line = SignLine}) {}
  SerialPort& port() override { return port_; }
  void awaitBuffered(std::size_t count) override {
    // The port learns of the next byte only once it has collected the ones before.
    while (port_.bufferedCount() < count) {
      const auto next = port_.nextArrivalMicros();
      if (!next) return;
      nowMicros_ = std::max(nowMicros_, *next);
    }
  }
  bool drivesADevice() const override { return false; }
  std::optional<std::int64_t> driverDelay() const override { return std::nullopt; }

 private:
  DisplayEmulator sign_;
  std::int64_t nowMicros_ = 0;
  EmulatorPort port_{sign_, [this] { return nowMicros_; }, SignPort};
};

PortMap signAsCom1(const QString& device) {
  PortMap map;
  if (!device.isEmpty()) map.set(SignPort, device.toStdString());
  return map;
}

class QtSerialPortRig : public PortRig {
 public:
  QtSerialPortRig() : emulator_(SignLineArguments), port_(signAsCom1(emulator_.device())) {}
  SerialPort& port() override { return port_; }
  void awaitBuffered(std::size_t count) override {
    // No event loop runs meanwhile: the count must include what the driver still holds. The deadline only
    // keeps a broken port from hanging the suite.
    const QDeadlineTimer deadline(10'000);
    while (port_.bufferedCount() < count && !deadline.hasExpired()) QThread::msleep(1);
  }
  bool drivesADevice() const override { return true; }
  std::optional<std::int64_t> driverDelay() const override { return PseudoTerminalDelayMicros; }

 private:
  testing::EmulatorProcess emulator_;
  QtSerialPort port_;
};

// Waits on the event loop while the network port connects; asks the operator nothing.
class QuietHost : public EventHost {
 public:
  void showMessage(const std::string&, const std::string&, MessageIcon) override {}
  bool askYesNo(const std::string&, const std::string&, MessageIcon) override { return false; }
  void setBusyPointer(bool) override {}
  void showCountdown(const std::string&) override {}
  void closeCountdown() override {}
};

// The settings text must travel to the server: ser2net starts the line at 19200 baud, the sign listens at 38400.
class NetworkPortRig : public PortRig {
 public:
  NetworkPortRig()
      : emulator_(SignLineArguments),
        server_(emulator_.device()),
        port_(signAsCom1(server_.ready() ? server_.rfc2217Address() : QString()), host_) {
    QObject::connect(&port_, &NetworkPort::inputArrived, &host_, &EventHost::wakeUp);
  }
  SerialPort& port() override { return port_; }
  void awaitBuffered(std::size_t count) override {
    const QDeadlineTimer deadline(10'000);
    while (port_.bufferedCount() < count && !deadline.hasExpired()) QThread::msleep(1);
  }
  // The server's device refuses four data bits as a local one does.
  bool drivesADevice() const override { return true; }
  std::optional<std::int64_t> driverDelay() const override {
    return networkDeliveryDelayMicros(port_.roundTripMicros());
  }

 private:
  QuietHost host_;
  testing::EmulatorProcess emulator_;
  testing::Ser2netProcess server_;
  NetworkPort port_;
};

struct PortKind {
  const char* name;
  std::unique_ptr<PortRig> (*make)();
};

template <typename Rig>
std::unique_ptr<PortRig> make() {
  return std::make_unique<Rig>();
}

const PortKind Ports[] = {
    {"EmulatorPort", make<EmulatorPortRig>},
    {"QtSerialPort", make<QtSerialPortRig>},
    {"NetworkPort", make<NetworkPortRig>},
};

// Asks the sign for its status and lets the answer reach the port; false when the port would not send.
bool askStatus(PortRig& rig) {
  if (!rig.port().write({StatusQueryByte})) return false;
  rig.awaitBuffered(StatusAnswer.size());
  return true;
}

void opensWithTheSettingsTextAndCloses(PortRig& rig) {
  SerialPort& port = rig.port();
  QVERIFY(!port.isOpen());
  QVERIFY(port.open(SignPort, SignLine));
  QVERIFY(port.isOpen());
  port.close();
  QVERIFY(!port.isOpen());
  port.close();
  QVERIFY(!port.isOpen());
  QVERIFY(port.open(SignPort, SignLine));
  QVERIFY(port.isOpen());
}

void refusesParametersNoLineCanHave(PortRig& rig) {
  for (const LineSettings line : {LineSettings{38400, 'X', 8, 2}, LineSettings{38400, 'N', 9, 2},
                                  LineSettings{38400, 'N', 8, 3}, LineSettings{0, 'N', 8, 2}}) {
    QVERIFY2(!rig.port().open(SignPort, line), settingsText(line).c_str());
    QVERIFY(!rig.port().isOpen());
  }
}

void refusesANumberWithNoDeviceBehind(PortRig& rig) {
  QVERIFY(!rig.port().open(AbsentPort, SignLine));
  QVERIFY(!rig.port().isOpen());
}

// A port never opens a line with other settings than asked: a serial device refuses four data bits, a line
// that takes them carries them, and the sign, listening at eight, does not understand.
void neverCarriesOtherSettingsThanAsked(PortRig& rig) {
  SerialPort& port = rig.port();
  const bool opened = port.open(SignPort, LineSettings{38400, 'N', 4, 2});
  QCOMPARE(port.isOpen(), opened);
  if (rig.drivesADevice()) {
    QVERIFY(!opened);
    return;
  }
  QVERIFY(opened);
  QVERIFY(askStatus(rig));
  QCOMPARE(port.bufferedCount(), std::size_t{0});
}

void sendsAndReceivesTheSignsAnswer(PortRig& rig) {
  SerialPort& port = rig.port();
  QVERIFY(port.open(SignPort, SignLine));
  QVERIFY(askStatus(rig));
  // Counting takes nothing away.
  QCOMPARE(port.bufferedCount(), StatusAnswer.size());
  QCOMPARE(port.bufferedCount(), StatusAnswer.size());
  QCOMPARE(port.takeAll(), StatusAnswer);
}

void takingAllEmptiesTheReceiveBuffer(PortRig& rig) {
  SerialPort& port = rig.port();
  QVERIFY(port.open(SignPort, SignLine));
  QVERIFY(askStatus(rig));
  QCOMPARE(port.takeAll().size(), StatusAnswer.size());
  QCOMPARE(port.bufferedCount(), std::size_t{0});
  QCOMPARE(port.takeAll(), Bytes{});
}

void reopensWithNothingReceived(PortRig& rig) {
  SerialPort& port = rig.port();
  QVERIFY(port.open(SignPort, SignLine));
  QVERIFY(askStatus(rig));
  QCOMPARE(port.bufferedCount(), StatusAnswer.size());
  port.close();
  QVERIFY(port.open(SignPort, SignLine));
  QCOMPARE(port.bufferedCount(), std::size_t{0});
  QVERIFY(askStatus(rig));
  QCOMPARE(port.takeAll(), StatusAnswer);
}

void aClosedPortSendsAndReceivesNothing(PortRig& rig) {
  SerialPort& port = rig.port();
  QVERIFY(!port.write({StatusQueryByte}));
  QCOMPARE(port.bufferedCount(), std::size_t{0});
  QCOMPARE(port.takeAll(), Bytes{});
  QVERIFY(port.open(SignPort, SignLine));
  QVERIFY(askStatus(rig));
  QCOMPARE(port.bufferedCount(), StatusAnswer.size());
  port.close();
  QVERIFY(!port.write({StatusQueryByte}));
  QCOMPARE(port.bufferedCount(), std::size_t{0});
  QCOMPARE(port.takeAll(), Bytes{});
}

void tellsTheDelayOfItsLinesDriver(PortRig& rig) {
  QVERIFY(rig.port().open(SignPort, SignLine));
  QCOMPARE(rig.port().driverDeliveryDelayMicros(), rig.driverDelay());
}

struct Clause {
  const char* name;
  void (*check)(PortRig&);
};

const Clause Clauses[] = {
    {"opens with the settings text and closes", opensWithTheSettingsTextAndCloses},
    {"refuses parameters no line can have", refusesParametersNoLineCanHave},
    {"refuses a number with no device behind", refusesANumberWithNoDeviceBehind},
    {"never carries other settings than asked", neverCarriesOtherSettingsThanAsked},
    {"sends and receives the sign's answer", sendsAndReceivesTheSignsAnswer},
    {"taking all empties the receive buffer", takingAllEmptiesTheReceiveBuffer},
    {"reopens with nothing received", reopensWithNothingReceived},
    {"a closed port sends and receives nothing", aClosedPortSendsAndReceivesNothing},
    {"tells the delay of its line's driver", tellsTheDelayOfItsLinesDriver},
};

}  // namespace

Q_DECLARE_METATYPE(PortKind)
Q_DECLARE_METATYPE(Clause)

class SerialPortContractTest : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void holds_data();
  void holds();
};

void SerialPortContractTest::holds_data() {
  QTest::addColumn<PortKind>("kind");
  QTest::addColumn<Clause>("clause");
  for (const PortKind& kind : Ports) {
    for (const Clause& clause : Clauses) QTest::addRow("%s: %s", kind.name, clause.name) << kind << clause;
  }
}

void SerialPortContractTest::holds() {
  QFETCH(PortKind, kind);
  QFETCH(Clause, clause);
  const auto rig = kind.make();
  clause.check(*rig);
}

QTEST_GUILESS_MAIN(SerialPortContractTest)
#include "serial_port_contract_test.moc"
