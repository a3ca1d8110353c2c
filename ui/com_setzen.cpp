/*
 * A modal dialog for the port settings. It has one radio-button group per setting (port, baud
 * rate, data bits, stop bits, parity) and an editable list for the display's column count. The
 * constructor builds the groups with panel(), greys out ports that are not available, and
 * preselects the current choice from currentPortChoice(). choice() reads the checked button ids
 * back as option numbers counted from 1. "&Ok" accepts only when columnCount() can read the list's
 * text; otherwise the dialog stays open and emits columnCountRefused().
 */
#include "ui/com_setzen.h"

#include <QGridLayout>
#include <QRadioButton>
#include <QVBoxLayout>

#include "link/port_map.h"

namespace lumivox {

namespace {

// The dialog's fixed widths: 8160/15 = 544 pixels when the column panel is hidden, and 10425/15 =
// 695 pixels when it is shown.
constexpr int NarrowWidthPixels = 8160 / 15;
constexpr int WideWidthPixels = 10425 / 15;

QStringList numbers(const std::vector<int>& values) {
  QStringList list;
  for (int v : values) list << QString::number(v);
  return list;
}

// An option with no matching button id leaves the group with nothing checked.
void select(QButtonGroup* group, int option) {
  if (auto* button = group->button(option)) button->setChecked(true);
}

}  // namespace

COM_setzen::COM_setzen(const ProgramSettings& settings, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
  setObjectName("COM_setzen");
  setWindowTitle("Einstellen der COM-Schnittstelle");

  QStringList ports;
  for (int p = PortMap::firstPort; p <= PortMap::lastPort; ++p) ports << QString::number(p);
  // The last argument is the number of buttons per row, so the ports fill rows of four.
  auto* portPanel = panel("COM-Nr.", port_, ports, 4);
  auto* baudPanel = panel("Baudrate", baud_, numbers(baudCaptions()), 3);
  auto* dataPanel = panel("Datenbits", dataBits_, numbers(DataBitCaptions), 5);
  auto* stopPanel = panel("Stopbits", stopBits_, numbers(StopBitCaptions), 2);
  QStringList parities;
  for (const auto& p : ParityCaptions) parities << QString::fromStdString(p);
  auto* parityPanel = panel("Parität", parity_, parities, 3);

  for (int p = PortMap::firstPort; p <= PortMap::lastPort; ++p) {
    // portAvailable is indexed by port number; a port is enabled only when its entry is exactly 1.
    // Disabled ports stay visible.
    port_->button(p)->setEnabled(settings.portAvailable[static_cast<std::size_t>(p)] == 1);
  }

  columnPanel_ = new QGroupBox("Spaltenanzahl der Anzeige", this);
  columnList_ = new QComboBox(columnPanel_);
  columnList_->setEditable(true);
  columnList_->setAccessibleName("Spaltenanzahl der Anzeige");
  for (int c = FirstColumnChoice; c <= LastColumnChoice; ++c) columnList_->addItem(QString::number(c));
  (new QVBoxLayout(columnPanel_))->addWidget(columnList_);

  ok_ = new QPushButton("&Ok", this);
  connect(ok_, &QPushButton::clicked, this, &COM_setzen::onOk);

  auto* grid = new QGridLayout;
  grid->addWidget(portPanel, 0, 0);
  grid->addWidget(baudPanel, 0, 1);
  grid->addWidget(dataPanel, 1, 0);
  grid->addWidget(stopPanel, 1, 1);
  // The parity panel spans both left columns, and the column panel sits in a third grid column
  // beside it.
  grid->addWidget(parityPanel, 2, 0, 1, 2);
  // On the right, at the height of the parity panel.
  grid->addWidget(columnPanel_, 2, 2);
  auto* outer = new QVBoxLayout(this);
  outer->addLayout(grid);
  outer->addWidget(ok_, 0, Qt::AlignRight);

  // The column panel is uncovered only when no display answered the search.
  columnPanel_->setVisible(settings.displayMissing);
  // The width grows only when the column panel is shown, so the narrow dialog has no empty space
  // on the right.
  setFixedWidth(settings.displayMissing ? WideWidthPixels : NarrowWidthPixels);

  const PortChoice current = currentPortChoice(settings);
  select(port_, current.port);
  // Focus starts on the current port's button, if that port has one.
  if (auto* button = port_->button(current.port)) button->setFocus();
  select(baud_, current.baudOption);
  select(dataBits_, current.dataBitOption);
  select(stopBits_, current.stopBitOption);
  select(parity_, current.parityOption);
  const int columnIndex = settings.columnCount - FirstColumnChoice;
  // A stored count outside the list's range is still shown, as edited text, so accepting unchanged
  // keeps it.
  if (columnIndex >= 0 && columnIndex < columnList_->count()) {
    columnList_->setCurrentIndex(columnIndex);
  } else {
    columnList_->setEditText(QString::number(settings.columnCount));
  }
}

// Buttons get ids 1, 2, 3 and so on in caption order; for example, the third caption gets id 3.
// choice() returns these ids as option numbers.
QGroupBox* COM_setzen::panel(const QString& caption, QButtonGroup*& group, const QStringList& captions, int columns) {
  auto* box = new QGroupBox(caption, this);
  group = new QButtonGroup(box);
  auto* layout = new QGridLayout(box);
  for (int i = 0; i < captions.size(); ++i) {
    auto* button = new QRadioButton(captions[i], box);
    group->addButton(button, i + 1);
    layout->addWidget(button, i / columns, i % columns);
  }
  return box;
}

PortChoice COM_setzen::choice() const {
  PortChoice choice;
  // checkedId() is -1 when nothing is checked; std::max turns that into option 1.
  choice.port = std::max(1, port_->checkedId());
  choice.baudOption = std::max(1, baud_->checkedId());
  choice.dataBitOption = std::max(1, dataBits_->checkedId());
  choice.stopBitOption = std::max(1, stopBits_->checkedId());
  choice.parityOption = std::max(1, parity_->checkedId());
  // The raw text is passed on; columnCount() is what interprets it.
  choice.columnText = columnList_->currentText().toStdString();
  return choice;
}

void COM_setzen::onOk() {
  // The dialog is not accepted and stays open; reporting the refusal is left to whatever is
  // connected to the signal.
  if (!columnCount()) {
    Q_EMIT columnCountRefused();
    return;
  }
  accept();
}

}  // namespace lumivox
