#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "art/noise.h"
#include "art/wave.h"
#include "make_data/generators.h"

namespace make_data {
namespace {

constexpr double two_pi = 2.0 * std::numbers::pi;
// Peaks at -3 dBFS.
const double peak = std::pow(10.0, -3.0 / 20.0);

// Number of frames of a sound lasting seconds, to the nearest frame.
int frames_for(double seconds) {
  return static_cast<int>(std::lround(seconds * art::sample_rate));
}

// Repeatable white noise in -1..1 for frame i.
double noise(int i, uint32_t seed) {
  return 2.0 * art::lattice(i, 0, seed) - 1.0;
}

// A resonant band-pass filter (state-variable form) with a centre frequency that may change
// from sample to sample.
class Resonator {
 public:
  explicit Resonator(double q) : damping_(1.0 / q) {}
  double step(double in, double frequency) {
    const double f =
        2.0 * std::sin(std::numbers::pi * std::min(frequency, 16000.0) / art::sample_rate);
    low_ += f * band_;
    const double high = in - low_ - damping_ * band_;
    band_ += f * high;
    return band_;
  }

 private:
  double damping_;
  double low_ = 0.0;
  double band_ = 0.0;
};

// A decaying sine partial: frequency in Hz, amplitude, decay time constant in seconds.
struct Partial {
  double frequency, amplitude, decay;
};

double partials(const std::vector<Partial>& list, double t) {
  double s = 0.0;
  for (const Partial& p : list) {
    s += p.amplitude * std::exp(-t / p.decay) * std::sin(two_pi * p.frequency * t);
  }
  return s;
}

// Finishes a sound: both channels from mono with a small stereo spread, normalised to the
// peak, with short fades against clicks, and written out.
bool finish(art::Sound& s, int fade_frames, const std::string& path) {
  art::normalise(s, peak);
  art::fade_ends(s, fade_frames);
  art::normalise(s, peak);
  return art::save_wave(s, path);
}

art::Sound sized(double seconds) {
  const int n = frames_for(seconds);
  return art::Sound{std::vector<float>(n), std::vector<float>(n)};
}

// PONAD: a soft, short tick for the pointer coming onto a menu line.
bool make_tick(const std::string& dir) {
  art::Sound s = sized(0.030);
  Resonator body(6.0);
  for (size_t i = 0; i < s.left.size(); ++i) {
    const double t = static_cast<double>(i) / art::sample_rate;
    const double click = noise(static_cast<int>(i), 5) * std::exp(-t / 0.0012);
    const double v =
        0.6 * body.step(click, 2600.0) + partials({{1850.0, 0.5, 0.004}, {3700.0, 0.15, 0.002}}, t);
    s.left[i] = static_cast<float>(v);
    s.right[i] = static_cast<float>(v);
  }
  return finish(s, 66, dir + "/PONAD.wav");
}

// KAMEN: a wooden knock for a ghosted move: the low modes of a hollow wooden block struck
// lightly, with a short burst of contact noise.
bool make_knock(const std::string& dir) {
  art::Sound s = sized(0.188);
  Resonator strike(3.0);
  const std::vector<Partial> modes = {{196.0, 0.55, 0.050},
                                      {427.0, 1.0, 0.038},
                                      {761.0, 0.45, 0.024},
                                      {1184.0, 0.28, 0.016},
                                      {1830.0, 0.12, 0.010}};
  for (size_t i = 0; i < s.left.size(); ++i) {
    const double t = static_cast<double>(i) / art::sample_rate;
    const double contact = noise(static_cast<int>(i), 9) * std::exp(-t / 0.0025);
    const double attack = 1.0 - std::exp(-t / 0.0006);
    const double v = attack * partials(modes, t) + 0.35 * strike.step(contact, 1400.0);
    s.left[i] = static_cast<float>(v);
    s.right[i] = static_cast<float>(v * 0.96);
  }
  return finish(s, 88, dir + "/KAMEN.wav");
}

// STLAC: a stone set down on the board: a bright click of hard stone on wood.
bool make_click(const std::string& dir) {
  art::Sound s = sized(0.077);
  Resonator snap(4.0);
  const std::vector<Partial> modes = {
      {2150.0, 0.9, 0.011}, {3420.0, 0.6, 0.008}, {5230.0, 0.35, 0.005}, {820.0, 0.45, 0.016}};
  for (size_t i = 0; i < s.left.size(); ++i) {
    const double t = static_cast<double>(i) / art::sample_rate;
    const double contact = noise(static_cast<int>(i), 13) * std::exp(-t / 0.0015);
    const double attack = 1.0 - std::exp(-t / 0.0003);
    // A faint second contact as the stone settles.
    const double t2 = t - 0.018;
    const double settle = t2 > 0
                              ? 0.25 * partials({{2150.0, 0.8, 0.006}, {3420.0, 0.5, 0.004}}, t2) *
                                    (1.0 - std::exp(-t2 / 0.0003))
                              : 0.0;
    const double v = attack * partials(modes, t) + 0.5 * snap.step(contact, 4200.0) + settle;
    s.left[i] = static_cast<float>(v);
    s.right[i] = static_cast<float>(v);
  }
  return finish(s, 66, dir + "/STLAC.wav");
}

// POHYB: a whoosh for every glide: noise through a resonant filter sweeping up and back down,
// swelling and fading, and moving across from left to right.
bool make_whoosh(const std::string& dir) {
  art::Sound s = sized(0.323);
  const int n = static_cast<int>(s.left.size());
  Resonator left_band(2.2);
  Resonator right_band(2.2);
  double smooth = 0.0;
  for (int i = 0; i < n; ++i) {
    const double x = static_cast<double>(i) / (n - 1);
    const double swell = std::pow(std::sin(std::numbers::pi * std::pow(x, 0.8)), 1.6);
    const double centre =
        380.0 + 1700.0 * std::pow(std::sin(std::numbers::pi * std::pow(x, 0.7)), 2.0);
    // Slightly darker noise: a gentle low-pass before the band filter.
    smooth += 0.55 * (noise(i, 21) - smooth);
    const double l = left_band.step(smooth, centre);
    const double r = right_band.step(smooth, centre * 1.04);
    const double pan = 0.5 - 0.35 * std::cos(std::numbers::pi * x);
    s.left[i] = static_cast<float>(swell * l * (1.1 - pan));
    s.right[i] = static_cast<float>(swell * r * (0.1 + pan));
  }
  return finish(s, 220, dir + "/POHYB.wav");
}

// AKTIV: a confirming chime: two bell-like notes a fifth apart, the second entering early.
bool make_chime(const std::string& dir) {
  art::Sound s = sized(0.090);
  const auto bell = [](double f, double t) {
    return partials({{f, 1.0, 0.060},
                     {f * 2.0, 0.35, 0.030},
                     {f * 2.76, 0.18, 0.018},
                     {f * 5.4, 0.06, 0.008}},
                    t) *
           (1.0 - std::exp(-t / 0.0015));
  };
  for (size_t i = 0; i < s.left.size(); ++i) {
    const double t = static_cast<double>(i) / art::sample_rate;
    const double first = bell(1046.5, t);
    const double second = t > 0.032 ? bell(1568.0, t - 0.032) : 0.0;
    s.left[i] = static_cast<float>(0.62 * first + 0.5 * second);
    s.right[i] = static_cast<float>(0.55 * first + 0.58 * second);
  }
  return finish(s, 150, dir + "/AKTIV.wav");
}

}  // namespace

bool make_sounds(const std::string& dir) {
  return make_tick(dir) && make_knock(dir) && make_click(dir) && make_whoosh(dir) &&
         make_chime(dir);
}

}  // namespace make_data
