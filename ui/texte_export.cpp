// The simulated display's context menu: the current slot as an animated GIF, the picture as a PNG file.
#include <QCoreApplication>
#include <QFileDialog>
#include <QMenu>
#include <QProgressDialog>
#include <chrono>

#include "app/data_files.h"
#include "common/shared_texts.h"
#include "render/gif_animation.h"
#include "render/png_frames.h"
#include "render/render_run.h"
#include "ui/texte.h"

namespace lumivox {

namespace {

const char* const AnimationFailed = "Die Animation konnte nicht gespeichert werden: ";
const char* const PictureFailed = "Das Bild konnte nicht gespeichert werden: ";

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
  RenderSettings settings;
  settings.slot = session_.currentSlot;
  settings.columns = canvas_.columnCount();
  settings.sizeDigit = SSPanel3_->sizeList()->currentData().toInt();
  settings.textSliderPosition = SSPanel3_->textSlider()->value();
  settings.effectSliderPosition = SSPanel3_->effectSlider()->value();
  settings.wallStartMicros =
      std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch())
          .count();
  const RenderGlyphs glyphs{
      glyphFilePlaces(context_.model.files(), shippedDirectories(QCoreApplication::applicationDirPath().toStdString()))};
  // The file is written whole when the run has ended, so a cancelled or failed run leaves an older file of
  // that name as it was.
  GifAnimation animation(file);

  QProgressDialog progress("Animation wird gespeichert …", "Abbrechen", 0, 0, this);
  progress.setWindowTitle("Animation als GIF speichern");
  progress.setWindowModality(Qt::WindowModal);
  progress.setMinimumDuration(0);
  progress.show();
  RenderHooks hooks;
  hooks.keepGoing = [&progress](std::int64_t playedMicros) {
    progress.setLabelText(
        QString("Animation wird gespeichert … %1 s gespielt").arg(static_cast<double>(playedMicros) / 1e6, 0, 'f', 1));
    QCoreApplication::processEvents();
    return !progress.wasCanceled();
  };
  const RenderOutcome outcome = renderSlot(session_.memory.slots(), settings, glyphs, animation, hooks);
  progress.close();
  // A run that ended early (a question answered No) has still written what it played.
  switch (outcome.failure) {
    case RenderFailure::None:
      return true;
    case RenderFailure::Cancelled:
      return false;
    case RenderFailure::Output:
      context_.host.showMessage(std::string(AnimationFailed) + shared_texts::namedFileNotWritten(file.string()).text,
                                std::string(shared_texts::errorTitle), MessageIcon::Critical);
      return false;
    case RenderFailure::Input:
    case RenderFailure::Run:
      break;
  }
  context_.host.showMessage(AnimationFailed + outcome.message, std::string(shared_texts::errorTitle),
                            MessageIcon::Critical);
  return false;
}

bool texte::savePicture(const std::filesystem::path& file) {
  if (writePng(canvas_.pic2.picture(), file)) return true;
  context_.host.showMessage(PictureFailed + file.string(), std::string(shared_texts::errorTitle), MessageIcon::Critical);
  return false;
}

}  // namespace lumivox
