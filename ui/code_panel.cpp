/*
 * Builds the text-format code panel. It lays out four headed columns of code buttons looked up by
 * letter, three hidden number lists, a graphic picker and a progress panel over everything. A
 * plain button inserts its code through insertCode. U, S and X open a number list and G opens the
 * picker, whose choice is then inserted as a code with a number. Dismissing a list or the picker
 * hands the focus back through returnFocus. An event filter opens a list's popup when the list
 * gains focus and closes the list when focus leaves it.
 */
#include "ui/code_panel.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "textmem/control_codes.h"

namespace lumivox {

namespace {

// The letters are listed top to bottom within their column. The constructor reads each letter's
// control code and button index without checking, so every letter needs both.
struct CodeColumn {
  const char* heading;
  const char* letters;  // top to bottom
};

constexpr std::array<CodeColumn, 4> CodeColumns = {{
    {"Zeichensatz", "RAUDZM"},
    {"Zeitfunktionen", "BPS"},
    {"Darstellung", "ENIWVLH"},
    {"Sonstiges", "CGX"},
}};

// Converts using the view's explicit length, so no terminator is needed.
QString qt(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// Builds a hidden list of numbers with an empty first entry. With first 0, last 50 and digits 2 it
// holds "", "00" … "50". Index −1 shows no choice until openList.
QComboBox* parameterList(QWidget* parent, const char* name, const char* accessibleName, int first, int last,
                         int digits) {
  auto* list = new QComboBox(parent);
  list->setObjectName(name);
  list->setAccessibleName(accessibleName);
  // The empty entry chooses nothing.
  list->addItem(QString());
  for (int n = first; n <= last; ++n) list->addItem(QString("%1").arg(n, digits, 10, QChar('0')));
  list->setCurrentIndex(-1);
  list->setMaxVisibleItems(12);
  list->hide();
  return list;
}

// The object name carries the column index, for example SSPanel2_0 for the first heading.
QLabel* heading(QWidget* parent, const char* text, int index) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QString("SSPanel2_%1").arg(index));
  label->setAlignment(Qt::AlignCenter);
  label->setFrameShape(QFrame::Panel);
  label->setFrameShadow(QFrame::Raised);
  QFont font = label->font();
  font.setBold(true);
  label->setFont(font);
  return label;
}

}  // namespace

CodePanel::CodePanel(QWidget* parent) : QFrame(parent) {
  setObjectName("SSPanel1");
  setAccessibleName("Textformat-Funktionen");
  setFrameShape(QFrame::Panel);
  setFrameShadow(QFrame::Raised);

  // The lists are created before the grid loop because the loop places them beside the U, S and X
  // buttons.
  Combo1_ = parameterList(this, "Combo1", "Helligkeit wählen", 1, 5, 1);
  Combo2_ = parameterList(this, "Combo2", "Tempo wählen", 1, 5, 1);
  Combo6_ = parameterList(this, "Combo6", "Speicherkopplung wählen", 0, 50, 2);

  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(6, 4, 6, 4);
  outer->setSpacing(2);
  auto* title = new QLabel("Textformat-Funktionen", this);
  title->setObjectName("SSPanel1Caption");
  QFont titleFont = title->font();
  titleFont.setBold(true);
  title->setFont(titleFont);
  outer->addWidget(title);
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(8);
  grid->setVerticalSpacing(0);
  outer->addLayout(grid);
  outer->addStretch();

  QFont labelFont = font();
  labelFont.setPointSizeF(labelFont.pointSizeF() * 0.85);
  for (int column = 0; column < static_cast<int>(CodeColumns.size()); ++column) {
    grid->addWidget(heading(this, CodeColumns[static_cast<std::size_t>(column)].heading, column), 0, column);
    int row = 1;
    for (const char* letter = CodeColumns[static_cast<std::size_t>(column)].letters; *letter; ++letter) {
      const ControlCode* code = controlCodeForLetter(static_cast<char32_t>(*letter));
      // Buttons and labels are stored by the code's own button number, not by grid position, so
      // codeButton(index) uses that number.
      const auto index = static_cast<std::size_t>(*code->button);
      auto* button = new QPushButton(qt(code->caption), this);
      button->setObjectName(QString("Command1_%1").arg(index));
      // The label text without surrounding blanks becomes the button's accessible name.
      button->setAccessibleName(qt(code->label).trimmed());
      button->setFixedSize(28, 22);
      auto* label = new QLabel(qt(code->label), this);
      label->setObjectName(QString("Label1_%1").arg(index));
      label->setFont(labelFont);
      Command1_[index] = button;
      Label1_[index] = label;
      auto* line = new QHBoxLayout;
      line->setSpacing(4);
      line->addWidget(button);
      // The list sits on the same line as its button, to the right of it.
      if (code->letter == 'U') line->addWidget(Combo1_);
      if (code->letter == 'S') line->addWidget(Combo2_);
      if (code->letter == 'X') line->addWidget(Combo6_);
      line->addStretch();
      auto* cell = new QVBoxLayout;
      cell->setSpacing(0);
      cell->setContentsMargins(0, 3, 0, 0);
      cell->addLayout(line);
      cell->addWidget(label);
      grid->addLayout(cell, row++, column);
      // Hidden codes still get their widgets created and stored in the arrays, but they are not
      // shown.
      button->setVisible(!code->hidden);
      label->setVisible(!code->hidden);
      // The lambda keeps the pointer to the control code, so that code must live as long as the
      // panel.
      connect(button, &QPushButton::clicked, this, [this, code] { pressed(*code); });
    }
  }

  // The filter lets focus events open and close the lists, as eventFilter shows.
  for (QComboBox* list : {Combo1_, Combo2_, Combo6_}) list->installEventFilter(this);
  connect(Combo1_, &QComboBox::activated, this, [this] { listChosen(Combo1_, U'U'); });
  connect(Combo2_, &QComboBox::activated, this, [this] { listChosen(Combo2_, U'S'); });
  connect(Combo6_, &QComboBox::activated, this, [this] { listChosen(Combo6_, U'X'); });

  picker_ = new GraphicPicker(this);
  picker_->installEventFilter(this);
  picker_->hide();
  // A chosen graphic becomes a G code with its number, and then the picker closes and hands the
  // focus back.
  connect(picker_, &GraphicPicker::chosen, this, [this](int number) {
    if (insertCode) insertCode({U'G', number});
    hidePicker();
  });

  // Created last, so as the newest child it lies above the earlier widgets. resizeEvent keeps it
  // over the whole panel.
  ssp1_ = new ProgressPanel(this);
}

void CodePanel::pressed(const ControlCode& code) {
  switch (code.letter) {
    case 'S':
      return openList(Combo2_);
    case 'U':
      return openList(Combo1_);
    case 'X':
      return openList(Combo6_);
    case 'G':
      // The picker is placed 8 pixels in from the top right. With a panel 400 wide and a picker
      // 150 wide, x is 242.
      picker_->move(width() - picker_->width() - 8, 8);
      picker_->show();
      picker_->raise();
      picker_->setFocus();
      return;
    default:
      if (insertCode) insertCode({static_cast<char32_t>(code.letter), std::nullopt});
  }
}

void CodePanel::openList(QComboBox* list) {
  // Clears the earlier choice so the list opens with nothing chosen.
  list->setCurrentIndex(-1);
  list->show();
  list->setFocus();
}

// The empty entry gives no value, so nothing is inserted and the focus goes back instead. "07"
// inserts the value 7. Only one of the two calls runs.
void CodePanel::listChosen(QComboBox* list, char32_t letter) {
  const QString text = list->currentText();
  std::optional<int> value;
  if (!text.isEmpty()) value = text.toInt();
  list->hide();
  if (value && insertCode) {
    insertCode({letter, value});
  } else if (returnFocus) {
    returnFocus();
  }
}

void CodePanel::closeList(QComboBox* list) {
  // The popup closes first, and then the list itself is hidden.
  list->hidePopup();
  list->hide();
  if (returnFocus) returnFocus();
}

void CodePanel::hidePicker() {
  picker_->hide();
  if (returnFocus) returnFocus();
}

void CodePanel::mousePressEvent(QMouseEvent* event) {
  // Any press on the panel itself closes a visible picker before the base class handles the press.
  if (picker_->isVisible()) hidePicker();
  QFrame::mousePressEvent(event);
}

void CodePanel::resizeEvent(QResizeEvent* event) {
  // The progress panel is stretched over the whole panel on every resize.
  ssp1_->setGeometry(rect());
  QFrame::resizeEvent(event);
}

bool CodePanel::eventFilter(QObject* watched, QEvent* event) {
  auto* list = qobject_cast<QComboBox*>(watched);
  // Only a visible list reacts, which means one opened by openList.
  if (list && event->type() == QEvent::FocusIn && list->isVisible()) {
    // The list opens as soon as it has the focus.
    list->showPopup();
  } else if (list && event->type() == QEvent::FocusOut && list->isVisible() &&
             static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
    closeList(list);
  } else if (watched == picker_ && event->type() == QEvent::KeyPress &&
             static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
    hidePicker();
    return true;
  }
  return QFrame::eventFilter(watched, event);
}

}  // namespace lumivox
