/*
 * Puts a QMediaPlayer with its own QAudioOutput behind the MediaPlayer interface. Open loads a
 * file synchronously by running a local event loop until the status settles, an error arrives or
 * the timeout passes. Play starts playback and sets active_. End of media, invalid media and
 * player errors all go through Finish, which sends at most one OnNotify per Play, queued on the
 * event loop.
 */
#include "screensaver/music/qt_media_player.h"

#include <QEventLoop>
#include <QTimer>
#include <QUrl>

namespace glimmo {

void QtMediaPlayer::PinBackend() { qputenv("QT_MEDIA_BACKEND", "gstreamer"); }

QtMediaPlayer::QtMediaPlayer() {
  PinBackend();
  player_ = std::make_unique<QMediaPlayer>();
  audio_ = std::make_unique<QAudioOutput>();
  player_->setAudioOutput(audio_.get());
  QObject::connect(player_.get(), &QMediaPlayer::mediaStatusChanged, [this](QMediaPlayer::MediaStatus status) {
    // Reaching the end reports a normal end (true); invalid media reports a break (false).
    if (status == QMediaPlayer::EndOfMedia) Finish(true);
    if (status == QMediaPlayer::InvalidMedia) Finish(false);
  });
  QObject::connect(player_.get(), &QMediaPlayer::errorOccurred,
                   [this](QMediaPlayer::Error, const QString&) { Finish(false); });
}

QtMediaPlayer::~QtMediaPlayer() {
  // Clearing active_ first keeps the status changes caused by stop from sending a notice.
  active_ = false;
  player_->stop();
}

// Reported later from the event loop so that the listener may start the
// next track without re-entering the player's own signal.
void QtMediaPlayer::Finish(bool ended) {
  // The guard turns a pair of signals, such as InvalidMedia followed by errorOccurred, into a
  // single notice.
  if (!active_) return;
  active_ = false;
  QMetaObject::invokeMethod(
      player_.get(),
      [this, ended] {
        if (OnNotify) OnNotify(ended);
      },
      Qt::QueuedConnection);
}

void QtMediaPlayer::Close() {
  active_ = false;
  player_->stop();
  player_->setSource(QUrl());
}

void QtMediaPlayer::SetFileName(const std::string& file) { file_ = QString::fromStdString(file); }

bool QtMediaPlayer::Open() {
  // Status changes while loading must not be reported as the end of a track.
  active_ = false;
  QEventLoop loop;
  auto loaded = [this] {
    auto s = player_->mediaStatus();
    return s != QMediaPlayer::LoadingMedia && s != QMediaPlayer::NoMedia;
  };
  QMetaObject::Connection statusLink =
      QObject::connect(player_.get(), &QMediaPlayer::mediaStatusChanged, &loop, [&] {
        if (loaded()) loop.quit();
      });
  QMetaObject::Connection errorLink = QObject::connect(player_.get(), &QMediaPlayer::errorOccurred, &loop, &QEventLoop::quit);
  player_->setSource(QUrl::fromLocalFile(file_));
  // The wait is skipped when setSource has already reached a final status or failed, since no
  // further signal may come to end the loop.
  if (!loaded() && player_->error() == QMediaPlayer::NoError) {
    QTimer::singleShot(kOpenTimeoutMs, &loop, &QEventLoop::quit);
    loop.exec();
  }
  QObject::disconnect(statusLink);
  QObject::disconnect(errorLink);
  auto s = player_->mediaStatus();
  bool ok = player_->error() == QMediaPlayer::NoError &&
            (s == QMediaPlayer::LoadedMedia || s == QMediaPlayer::BufferedMedia || s == QMediaPlayer::BufferingMedia);
  // Clearing the source makes a later Play return false.
  if (!ok) player_->setSource(QUrl());
  return ok;
}

bool QtMediaPlayer::Play() {
  // After a failed Open or a Close the source is empty, so there is nothing to play.
  if (player_->source().isEmpty()) return false;
  active_ = true;
  player_->play();
  // An error raised synchronously by play() turns active_ off again, so Finish reports nothing for
  // this file.
  if (player_->error() != QMediaPlayer::NoError) {
    active_ = false;
    return false;
  }
  return true;
}

void QtMediaPlayer::Stop() {
  active_ = false;
  player_->stop();
}

bool QtMediaPlayer::IsPlaying() const { return player_->playbackState() == QMediaPlayer::PlayingState; }

MediaPlayerFactory QtMediaPlayer::Factory() {
  return [] { return std::make_unique<QtMediaPlayer>(); };
}

}  // namespace glimmo
