/*
 * Runs the program against a sign emulator reached through a ser2net process, once with an rfc2217
 * address and once with a raw TCP address. Each run checks the search result, the port dialog and
 * the stored port record. Two further tests use a QTcpServer inside this process. One is closed
 * before use, so the connection is refused and the error names the address. The other accepts and
 * stays silent, so NetworkPort::open gives up after its limit while timers and that server keep
 * being served.
 */
#include <QAbstractButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QtTest>

#include "app/settings_file.h"
#include "tests/support/recording_host.h"
#include "platform/network_port.h"
#include "tests/support/emulator_process.h"
#include "tests/support/program_fixture.h"
#include "tests/support/ser2net_process.h"
#include "ui/com_setzen.h"

using namespace lumivox;

// A sign behind ser2net on the network, seen by the windows: the search, COM_setzen and the status corner.
class NetworkPortTest : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void searchFindsTheSignBehindANetworkCom_data();
  void searchFindsTheSignBehindANetworkCom();
  void searchNamesAServerThatIsNotThere();
  void windowsRunWhileAServerKeepsUsWaiting();
};

// Each row runs searchFindsTheSignBehindANetworkCom once. The rfc2217 column picks which ser2net
// address the map gives to COM 5.
void NetworkPortTest::searchFindsTheSignBehindANetworkCom_data() {
  QTest::addColumn<bool>("rfc2217");
  QTest::newRow("rfc2217") << true;
  QTest::newRow("raw tcp") << false;
}

void NetworkPortTest::searchFindsTheSignBehindANetworkCom() {
  QFETCH(bool, rfc2217);
  testing::EmulatorProcess emulator({"--columns", "80", "--firmware", "25"});
  QVERIFY(!emulator.device().isEmpty());
  testing::Ser2netProcess server(emulator.device());
  QVERIFY(server.ready());
  const QString address = rfc2217 ? server.rfc2217Address() : server.rawAddress();
  PortMap map;
  // COM 2 points at a path that cannot exist, so the search must pass it over, mark it unavailable
  // and settle on COM 5.
  map.set(2, "/nonexistent/lumivox-test-device");
  map.set(5, address.toStdString());

  testing::Program program(map);
  hm& w = *program.window;
  QCOMPARE(w.portLabel()->text(), QString("COM-Schnittstelle 5 "));
  QCOMPARE(w.versionLabel()->text(), QString("Version :  25"));
  QCOMPARE(w.columnLabel()->text(), QString("80 Spalten"));
  QVERIFY(program.host.messages.empty());
  // The open port keeps the address string from the map as its device path.
  QCOMPARE(QString::fromStdString(program.line->port.devicePath()), address);
  QCOMPARE(program.start.settings.portAvailable[5], 1);
  QCOMPARE(program.start.settings.portAvailable[2], 0);

  // COM_setzen offers the network port like a local one, and "&Ok" opens it again with the chosen settings.
  bool offered = false;
  QTimer::singleShot(0, [&] {
    auto* window = qobject_cast<COM_setzen*>(QApplication::activeModalWidget());
    QVERIFY(window);
    QVERIFY(window->portGroup()->button(5)->isEnabled());
    QVERIFY(!window->portGroup()->button(2)->isEnabled());
    QCOMPARE(window->portGroup()->checkedId(), 5);
    offered = true;
    window->okButton()->click();
  });
  w.openPortSettings();
  QVERIFY(offered);
  QVERIFY(program.line->port.isOpen());
  QCOMPARE(QString::fromStdString(program.line->port.devicePath()), address);
  QCOMPARE(program.start.settingsFile.readText(SettingsFile::portRecord, 2), std::string("5 "));
  QCOMPARE(w.portLabel()->text(), QString("COM-Schnittstelle 5 "));
}

void NetworkPortTest::searchNamesAServerThatIsNotThere() {
  QTcpServer gone;
  // Listening on port 0 lets the system choose a free port. Closing it at once leaves a port on
  // which nothing listens, so the connection is refused.
  QVERIFY(gone.listen(QHostAddress::LocalHost, 0));
  const quint16 port = gone.serverPort();
  gone.close();
  PortMap map;
  map.set(5, "rfc2217://127.0.0.1:" + std::to_string(port));
  testing::Program program(map);
  // Two messages are expected: first the refusal naming the address and COM 5, then the search's
  // usual not-found notice.
  QCOMPARE(program.host.messages.size(), std::size_t(2));
  const QString refused = QString::fromStdString(program.host.messages[0]);
  QVERIFY2(refused.startsWith("Schnittstelle nicht geöffnet|Die Verbindung zu rfc2217://127.0.0.1:" +
                              QString::number(port) + " (COM 5) kam nicht zustande: der Rechner weist die Verbindung ab"),
           qPrintable(refused));
  QVERIFY(program.host.messages[1].rfind("Hinweis !!!!|Es wurde keine Anzeige gefunden !", 0) == 0);
  QCOMPARE(program.window->portLabel()->text(), QString("Keine COM-Schnittstelle "));
}

// A server that takes the connection and then says nothing: the open gives up after its limit, and meanwhile the
// event loop keeps running (here: a timer of the window system fires, and the server in this very process is
// served).
void NetworkPortTest::windowsRunWhileAServerKeepsUsWaiting() {
  QTcpServer silent;
  QVERIFY(silent.listen(QHostAddress::LocalHost, 0));
  QByteArray offers;
  QTcpSocket* accepted = nullptr;
  // Bytes the port sends to the silent server collect in offers, and the server never writes back.
  connect(&silent, &QTcpServer::newConnection, [&] {
    accepted = silent.nextPendingConnection();
    connect(accepted, &QTcpSocket::readyRead, [&] { offers += accepted->readAll(); });
  });
  int timerEvents = 0;
  // A 20 ms timer counts its timeouts. A count above zero after open() returns shows that events
  // were processed while open() waited.
  QTimer windowTimer;
  connect(&windowTimer, &QTimer::timeout, [&] { ++timerEvents; });
  windowTimer.start(20);

  testing::RecordingHost host;
  PortMap map;
  map.set(1, "rfc2217://127.0.0.1:" + std::to_string(silent.serverPort()));
  NetworkPort port(map, host);
  connect(&port, &NetworkPort::inputArrived, &host, &EventHost::wakeUp);
  QVERIFY(!port.open(1, LineSettings{}));
  QVERIFY(!port.isOpen());
  QCOMPARE(port.lastOpenProblem().kind, OpenProblem::Kind::Network);
  // The detail must name the three-second limit after which the open gives up.
  QVERIFY2(QString::fromStdString(port.lastOpenProblem().detail).contains("binnen 3 Sekunden"),
           port.lastOpenProblem().detail.c_str());
  QVERIFY(timerEvents > 0);
  QVERIFY(accepted);
  // The expected prefix is built with an explicit length of 3 because it contains a zero byte, at
  // which the plain C-string constructor would stop. On failure the received bytes are printed in
  // hex.
  QVERIFY2(offers.startsWith(QByteArray("\xFF\xFB\x00", 3)), offers.toHex().constData());
}

QTEST_MAIN(NetworkPortTest)
#include "network_port_test.moc"
