#include "ui/save_as.h"

#include <QKeyEvent>
#include <QLabel>
#include <QValidator>

#include "textmem/file_name_rule.h"

namespace lumivox {

namespace {

// Drops what a file name may not hold from whatever reaches the field: pasted or dropped text and set names.
class FileNameValidator : public QValidator {
 public:
  using QValidator::QValidator;

  State validate(QString& input, int& pos) const override {
    // The kept characters are ASCII, so counting them gives the cursor position in UTF-16 units too.
    pos = static_cast<int>(fileNameCharacters(input.left(pos).toStdU32String()).size());
    input = QString::fromStdU32String(fileNameCharacters(input.toStdU32String()));
    return Acceptable;
  }
};

}  // namespace

save_as::save_as(QWidget* opener, Host& host, const QString& pattern, const std::filesystem::path& startDir,
                 std::function<bool(const std::filesystem::path&)> save)
    : FileDialog(opener, host, pattern, " Speichern unter", startDir, "&Speichern", "Speichern"),
      save_(std::move(save)) {
  Text1_ = new QLineEdit(this);
  Text1_->setObjectName("Text1");
  Text1_->setAccessibleName("Dateiname");
  Text1_->setValidator(new FileNameValidator(Text1_));
  Text1_->installEventFilter(this);
  auto* label = new QLabel("Datei&name:", this);
  label->setBuddy(Text1_);
  fileColumn()->insertWidget(0, label);
  fileColumn()->insertWidget(1, Text1_);
  setTabOrder(Text1_, fileList());
  connect(fileList(), &QListWidget::itemClicked, this, &save_as::offerListedName);
  connect(fileList(), &QListWidget::itemSelectionChanged, this, &save_as::offerListedName);
  Text1_->setFocus();
}

void save_as::act() {
  if (Text1_->text().isEmpty()) return;
  if (save_(directory() / Text1_->text().toStdString())) accept();
}

bool save_as::eventFilter(QObject* watched, QEvent* event) {
  // A refused key is ignored whole: it does not even replace the selected part of the name.
  if (watched == Text1_ && event->type() == QEvent::KeyPress &&
      refusesTypedText(static_cast<QKeyEvent*>(event)->text().toStdU32String())) {
    return true;
  }
  return FileDialog::eventFilter(watched, event);
}

void save_as::offerListedName() {
  if (const std::optional<std::string> name = selectedFileName()) {
    Text1_->setText(QString::fromStdString(std::string(nameBeforeFirstDot(*name))));
  }
}

}  // namespace lumivox
