// The simulated display's context menu: the current slot as an animated GIF, the picture as a PNG file.
#include <QCoreApplication>
#include <QFileDialog>
#include <QMenu>
#include <QProgressDialog>
#include <QTemporaryDir>
#include <chrono>
#include <sstream>

#include "app/data_files.h"
#include "cli/render/png_frames.h"
#include "cli/render/render_run.h"
#include "common/atomic_file.h"
#include "common/file_read.h"
#include "textmem/text_files.h"
#include "ui/texte.h"

namespace lumivox {

namespace {

const char* const AnimationFailed = "Die Animation konnte nicht gespeichert werden: ";
const char* const PictureFailed = "Das Bild konnte nicht gespeichert werden: ";

// Far beyond what a run of one slot makes; a scratch file larger than this is not a finished animation.
constexpr std::size_t MaxAnimationBytes = std::size_t{1} << 30;

}  // namespace

void texte::buildExportMenu() {
  LedView* view = display_->view();
  view->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(view, &QWidget::customContextMenuRequested, this, [this, view](const QPoint& at) {
    // A run in progress is not disturbed: the menu is offered only between runs.
    if (simulation_->running()) return;
    QMenu menu(this);
    menu.addAction("Animation als GIF speichern …", this, [this] {
      const QString file = QFileDialog::getSaveFileName(this, "Animation als GIF speichern", QString(), "GIF (*.gif)");
      if (!file.isEmpty()) saveAnimation(file.toStdString());
    });
    menu.addAction("Bild als PNG speichern …", this, [this] {
      const QString file = QFileDialog::getSaveFileName(this, "Bild als PNG speichern", QString(), "PNG (*.png)");
      if (!file.isEmpty()) savePicture(file.toStdString());
    });
    menu.exec(view->mapToGlobal(at));
  });
}

bool texte::saveAnimation(const std::filesystem::path& file) {
  if (simulation_->running()) return false;
  takeEditor();
  ret_rt1(session_);
  QTemporaryDir scratch;
  const std::filesystem::path texts = std::filesystem::path(scratch.path().toStdString()) / "animation.tsp";
  if (const auto message = writeTextMemoryFile(texts, session_.memory.slots())) {
    showMessage(*message);
    return false;
  }
  RenderOptions options;
  options.textFile = texts;
  options.slot = session_.currentSlot;
  options.columns = canvas_.columnCount();
  options.sizeDigit = SSPanel3_->sizeList()->currentData().toInt();
  options.graphicsFile = context_.model.files().graphicFile();
  options.textSliderPosition = SSPanel3_->textSlider()->value();
  options.effectSliderPosition = SSPanel3_->effectSlider()->value();
  // Played into the scratch folder and copied whole on success, so a cancelled or failed run leaves an
  // older file of that name as it was.
  options.out = std::filesystem::path(scratch.path().toStdString()) / "animation.gif";
  options.wallStartMicros =
      std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch())
          .count();

  QProgressDialog progress("Animation wird gespeichert …", "Abbrechen", 0, 0, this);
  progress.setWindowTitle("Animation als GIF speichern");
  progress.setWindowModality(Qt::WindowModal);
  progress.setMinimumDuration(0);
  progress.show();
  std::ostringstream out;
  std::ostringstream err;
  const int exitCode = runRender(options, {context_.model.files().appPath,
                                             shippedDirectories(QCoreApplication::applicationDirPath().toStdString())},
                                 out, err, [&progress](std::int64_t playedMicros) {
                                   progress.setLabelText(QString("Animation wird gespeichert … %1 s gespielt")
                                                             .arg(static_cast<double>(playedMicros) / 1e6, 0, 'f', 1));
                                   QCoreApplication::processEvents();
                                   return !progress.wasCanceled();
                                 });
  const bool canceled = progress.wasCanceled();
  progress.close();
  if (canceled) return false;
  // A run that ended early (a question answered No) still made what it played; a run that went well must
  // have made it.
  const FileContent animation = readFileUpTo(options.out, MaxAnimationBytes);
  const bool played = animation.status == ReadStatus::Complete;
  if (played ? !writeFileAtomically(file, animation.bytes) : exitCode == 0) {
    context_.host.showMessage(std::string(AnimationFailed) + shared_texts::namedFileNotWritten(file.string()).text,
                              std::string(shared_texts::errorTitle), MessageIcon::Critical);
    return false;
  }
  if (exitCode != 0) {
    context_.host.showMessage(AnimationFailed + err.str(), std::string(shared_texts::errorTitle), MessageIcon::Critical);
    return false;
  }
  return true;
}

bool texte::savePicture(const std::filesystem::path& file) {
  if (writePng(canvas_.pic2, file)) return true;
  context_.host.showMessage(PictureFailed + file.string(), std::string(shared_texts::errorTitle), MessageIcon::Critical);
  return false;
}

}  // namespace lumivox
