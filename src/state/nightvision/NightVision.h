#pragma once

#include <QObject>
#include <array>

namespace kestrune {

// The brightnesses night vision offers, in percent of full brightness, brightest first.
inline constexpr std::array<int, 4> kNightBrightnessLevelsPercent = {100, 70, 50, 30};
inline constexpr int kFullNightBrightnessPercent = kNightBrightnessLevelsPercent.front();

// Whether the program's windows are shown in night vision, and how bright, remembered between
// runs in the program's settings (settings_key::kNightVisionOn, kNightBrightnessPercent). A
// missing or damaged value is its default: off, at full brightness; the next change writes it
// over. One object for the whole program, handed by reference to whoever shows or switches it.
class NightVision : public QObject {
  Q_OBJECT

 public:
  // Reads what was remembered.
  explicit NightVision(QObject* parent = nullptr);

  bool On() const { return on_; }
  int BrightnessPercent() const { return brightnessPercent_; }

  // Switches night vision on or off and remembers it; tells of a change.
  void SetOn(bool on);
  // Sets and remembers the brightness, one of kNightBrightnessLevelsPercent, and tells of a
  // change; false, and nothing changed, for any other.
  bool SetBrightnessPercent(int percent);

 signals:
  // Night vision went on or off, or its brightness changed: once for each change.
  void Changed();

 private:
  bool on_;
  int brightnessPercent_;
};

}  // namespace kestrune
