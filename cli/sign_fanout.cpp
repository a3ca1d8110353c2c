/*
 * Runs one command on several signs by starting a child copy of the running program for each job,
 * at most --jobs at once, and waiting in a Qt event loop. When a child ends, its result becomes a
 * SignOutcome, is printed at once, and the next job starts. SIGINT and SIGTERM write a byte to a
 * self-pipe; a QSocketNotifier turns that byte into a call that terminates the running children
 * and stops new starts. Jobs never started are recorded as not started before the summary or the
 * JSON array is printed.
 */
#include "cli/sign_fanout.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QProcess>
#include <QSocketNotifier>
#include <QStringList>

#include <csignal>
#include <fcntl.h>
#include <iostream>
#include <memory>
#include <unistd.h>

#include "cli/command_report.h"
#include "cli/error_report.h"
#include "cli/exit_codes.h"
#include "cli/sign_outcome.h"

namespace lumivox {

namespace {

// The pipe's descriptors, -1 until the pipe is made. They are kept at namespace scope because the
// signal handler needs them, and an existing pipe is reused.
int interruptPipe[2] = {-1, -1};

// The handler only calls write, which may be called from a signal handler. The write end is
// non-blocking, so a full pipe drops the byte instead of blocking.
extern "C" void noteInterrupt(int) {
  const char byte = 0;
  [[maybe_unused]] const auto written = ::write(interruptPipe[1], &byte, 1);
}

// SIGINT and SIGTERM become a byte on a pipe that the event loop reads, so the parent can end its children and
// still report. Nothing when the pipe cannot be made: the signals then end the parent as before.
std::unique_ptr<QSocketNotifier> watchInterrupts() {
  // O_CLOEXEC keeps the pipe out of the children. O_NONBLOCK lets the drain loop in interrupt()
  // end once the pipe is empty.
  if (interruptPipe[0] < 0 && ::pipe2(interruptPipe, O_CLOEXEC | O_NONBLOCK) != 0) return nullptr;
  struct sigaction action = {};
  action.sa_handler = noteInterrupt;
  // SA_RESTART makes system calls interrupted by the signal resume instead of failing.
  action.sa_flags = SA_RESTART;
  sigemptyset(&action.sa_mask);
  ::sigaction(SIGINT, &action, nullptr);
  ::sigaction(SIGTERM, &action, nullptr);
  return std::make_unique<QSocketNotifier>(interruptPipe[0], QSocketNotifier::Read);
}

QStringList qtArguments(const std::vector<std::string>& arguments) {
  QStringList list;
  for (const std::string& argument : arguments) list << QString::fromStdString(argument);
  return list;
}

class SignRun {
 public:
  // outcomes_ and processes_ are sized from jobs_, which works because jobs_ is declared, and so
  // initialized, before them.
  SignRun(const CliOptions& options, std::vector<SignJob> jobs)
      : options_(options), jobs_(std::move(jobs)), outcomes_(jobs_.size()), processes_(jobs_.size()) {}

  int run() {
    const auto interrupts = watchInterrupts();
    if (interrupts) QObject::connect(interrupts.get(), &QSocketNotifier::activated, [this] { interrupt(); });
    // With --jobs 2 and five jobs, two start now and each end starts one more. Without --jobs, all
    // start at once. With --jobs 0, none start, the loop is skipped and every job is recorded as
    // not started.
    const std::size_t atOnce =
        options_.jobs ? std::min(jobs_.size(), static_cast<std::size_t>(*options_.jobs)) : jobs_.size();
    while (next_ < atOnce) start(next_++);
    // exec() is entered only when something is running; otherwise quit() would never be called.
    if (running_ > 0) loop_.exec();
    // Jobs from next_ onward were left unstarted by an interrupt, or never started because of
    // --jobs 0.
    for (std::size_t i = next_; i < jobs_.size(); ++i) finish(i, notStarted(jobs_[i], options_.command));
    if (options_.json) std::cout << jsonArrayOf(outcomes_) << std::endl;
    else if (!options_.quiet) std::cout << summaryLine(jobs_, outcomes_) << std::endl;
    return exitStatusOf(outcomes_);
  }

 private:
  void start(std::size_t index) {
    auto& process = processes_[index];
    process = std::make_unique<QProcess>();
    // The children read from the null device, so none of them waits on the parent's terminal.
    process->setStandardInputFile(QProcess::nullDevice());
    QObject::connect(process.get(), &QProcess::finished, [this, index](int, QProcess::ExitStatus) { ended(index); });
    // Only FailedToStart is routed to ended(). Qt emits no finished() for a process that failed to
    // start, while other errors are followed by finished().
    QObject::connect(process.get(), &QProcess::errorOccurred, [this, index](QProcess::ProcessError error) {
      if (error == QProcess::FailedToStart) ended(index);
    });
    // Counted before start(), so the decrement in ended() stays balanced even if the failure to
    // start is reported during start().
    ++running_;
    process->start(QCoreApplication::applicationFilePath(), qtArguments(jobs_[index].arguments));
  }

  void ended(std::size_t index) {
    QProcess& process = *processes_[index];
    // exitStatus keeps its default unless the child exited normally, so a crash or a failed start
    // has no exit code.
    ChildEnd end;
    if (process.error() == QProcess::FailedToStart) {
      end.standardError = "lumivox-cli ließ sich nicht starten: " + process.errorString().toStdString();
    } else if (process.exitStatus() == QProcess::NormalExit) {
      end.exitStatus = process.exitCode();
    }
    end.standardOutput = process.readAllStandardOutput().toStdString();
    end.standardError += process.readAllStandardError().toStdString();
    finish(index, outcomeOf(jobs_[index], options_.command, end, interrupted_));
    --running_;
    // After an interrupt no new job starts; the loop quits once the last running child has ended.
    if (!interrupted_ && next_ < jobs_.size()) start(next_++);
    if (running_ == 0) loop_.quit();
  }

  // With --json or --quiet, only failed signs are printed, on stderr. Otherwise every line goes to
  // stdout.
  void finish(std::size_t index, SignOutcome outcome) {
    outcomes_[index] = std::move(outcome);
    const bool done = outcomes_[index].state == SignOutcome::State::Done;
    const std::string line = signLine(jobs_[index], outcomes_[index]);
    // Scripts read the array alone; the operator still sees what failed.
    if (!done && (options_.json || options_.quiet)) std::cerr << line << std::endl;
    else if (!options_.json && !options_.quiet) std::cout << line << std::endl;
  }

  // Drains every byte so the notifier does not fire again for the same signal. Each running child
  // is terminated, and its finished() still passes through ended() to record the outcome.
  void interrupt() {
    char byte = 0;
    while (::read(interruptPipe[0], &byte, 1) > 0) {
    }
    interrupted_ = true;
    for (const auto& process : processes_) {
      if (process && process->state() != QProcess::NotRunning) process->terminate();
    }
  }

  const CliOptions& options_;
  std::vector<SignJob> jobs_;
  std::vector<SignOutcome> outcomes_;
  std::vector<std::unique_ptr<QProcess>> processes_;
  std::size_t next_ = 0;
  std::size_t running_ = 0;
  bool interrupted_ = false;
  QEventLoop loop_;
};

}  // namespace

// A refused plan starts no child. The refusal is reported through the command report, which writes
// its object to stdout.
int runOnSeveralSigns(const CliOptions& options, const std::vector<std::string>& args,
                      const std::set<std::string>& signCommands) {
  SignJobsPlan plan = planSignJobs(options, args, signCommands);
  if (!plan.refusal.empty()) {
    // No sign ran, so there is no array: a script that asked for JSON gets the refusal's object.
    reportUsageError(plan.refusal);
    commandReport().finish(ExitUsage, std::cout);
    return ExitUsage;
  }
  return SignRun(options, std::move(plan.jobs)).run();
}

}  // namespace lumivox
