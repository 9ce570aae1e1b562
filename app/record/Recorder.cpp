#include "app/record/Recorder.h"

#include <chrono>
#include <ctime>
#include <fstream>
#include <stdexcept>

#include "app/driver/Numbers.h"
#include "app/record/BuildInfo.h"
#include "game/ads/AdSlot.h"
#include "game/ads/ServerDataManager.h"
#include "game/ads/VistraIntAds.h"
#include "game/ads/VistraVideoAds.h"
#include "platform/ads/SimulatedNetwork.h"
#include "platform/net/Answers.h"

namespace record {
namespace {

Recorder* current = nullptr;

std::string UtcNow() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S UTC", &utc);
  return buf;
}

bool NetworkUp(engine::Engine& run) {
  return run.app().InternetReachability() != engine::NetworkReachability::NotReachable;
}

constexpr ads::Service kServices[] = {ads::Service::AdMob, ads::Service::AdX,
                                      ads::Service::Audience, ads::Service::Vistra};

}  // namespace

Recorder* Recorder::Current() {
  return current;
}

Recorder::Recorder(std::filesystem::path file, SessionInfo info)
    : writer_(std::move(file)), info_(std::move(info)) {
  events_.SetScreen(info_.width, info_.height);
  current = this;
}

Recorder::~Recorder() {
  writer_.Close();
  net::Answers::SetObserver(nullptr);
  ads::SimulatedNetwork::Get().SetSettleObserver(nullptr);
  if (current == this) current = nullptr;
}

void Recorder::Header(engine::Engine& run) {
  writer_.Line("# Trelvane " + std::string(BuildInfo::kVersion) + " (commit " +
               BuildInfo::kCommit + "), " + info_.platform + ", recorded " + UtcNow());
  writer_.Line("# window " + std::to_string(info_.width) + "x" + std::to_string(info_.height));
  std::string seeds = "# seeds: ticks " + std::to_string(run.tickBase());
  for (ads::Service service : kServices) {
    seeds += ", " + std::string(ads::ServiceName(service)) + " " +
             std::to_string(ads::SimulatedNetwork::Get().settings(service).seed);
  }
  writer_.Line(seeds);
  writer_.Line(std::string("# replay: trelvane --headless --script FILE") +
               (info_.fresh ? " --fresh" : "") + " [--until-frame N]");
  if (info_.fresh) writer_.Line("# the run began fresh: no saved settings");
}

void Recorder::RunStarting(engine::Engine& run) {
  run_ = &run;
  ended_ = false;
  scene_.clear();
  if (runs_++ == 0) {
    Header(run);
    StartingState(run);
  } else {
    // A later run of the same script: the saved settings carry over, as in the replay.
    writer_.Line("# a new run of the app");
    writer_.Line("start");
  }
  final_.Starting(run);
  writer_.Flush();

  net::Answers::SetObserver([this](const net::Answers::Seen& seen) {
    // The configuration answer and the registration's: what the server said, in the frame the game saw it.
    if (seen.result == net::Result::ConnectionError) {
      Note("web fail " + std::to_string(seen.number) + " " + driver::Quote(seen.error));
    } else {
      Note("web answer " + std::to_string(seen.number) + " " + std::to_string(seen.status) + " " +
           driver::Quote(seen.text) + (seen.etag.empty() ? "" : " " + driver::Quote(seen.etag)));
    }
  });
  ads::SimulatedNetwork::Get().SetSettleObserver(
      [this](const ads::AdUnit& ad, bool filled) { AdSettled(ad, filled); });
}

void Recorder::StartingState(engine::Engine& run) {
  // Nothing is sent in the replay: each web request waits for the answer
  // recorded here, and each advert for its recorded end.
  networkUp_ = NetworkUp(run);
  writer_.Line(std::string("network ") + (networkUp_ ? "on" : "off"));
  writer_.Line("web hold");
  writer_.Line("seed ticks " + std::to_string(run.tickBase()));
  // The simulated ad services run inside the game on the frames' time and their
  // own seeded draws: set as they were, they end every load as they did.
  for (ads::Service service : kServices) {
    const ads::ServiceSettings& s = ads::SimulatedNetwork::Get().settings(service);
    writer_.Line("ads service " + std::string(ads::ServiceName(service)) + " " +
                 std::string(ads::FillModeName(s.fill)) + " " + ScriptWriter::FormatDt(s.latency) +
                 " " + ScriptWriter::FormatDt(s.fillRate) + " " + std::to_string(s.seed));
  }
  writer_.Line(std::string("ads panels ") + (ads::SimulatedNetwork::Get().panels() ? "on" : "off"));
  if (info_.width != 1280 || info_.height != 720) {
    writer_.Line("screen " + std::to_string(info_.width) + " " + std::to_string(info_.height));
  }
  writer_.Line("prefs clear");
  for (const engine::PrefsEntry& e : run.prefs().Entries()) {
    if (e.isInt) {
      writer_.Line("prefs set " + ScriptWord(e.key) + " " + std::to_string(e.number));
    } else {
      writer_.Line("prefs set-string " + ScriptWord(e.key) + " " + driver::Quote(e.text));
    }
  }
  writer_.Line("start");
}

void Recorder::Note(std::string line) {
  lines_.push_back(std::move(line));
}

std::string Recorder::WrapperOf(const ads::AdUnit& ad) const {
  std::string found;
  if (!run_) return found;
  run_->ForEachObject(
      [&](engine::GameObject& g) {
        for (const auto& c : g.components()) {
          if (!found.empty() || !c->enabled()) continue;
          auto* slot = dynamic_cast<const game::AdSlot*>(c.get());
          if (slot && slot->heldAd() == &ad) found = c->Type().name;
        }
      },
      false);
  if (!found.empty()) return found;
  // A Vistra placement belongs to the service; its wrapper is the one of its id.
  if (const game::ServerDataManager* ids = game::ServerDataManager::Instance.value().get()) {
    if (ad.unit() == ids->VistraIntID) return game::VistraIntAds::kTypeName;
    if (ad.unit() == ids->VistraVideoID) return game::VistraVideoAds::kTypeName;
  }
  return found;
}

void Recorder::AdSettled(const ads::AdUnit& ad, bool filled) {
  const std::string wrapper = WrapperOf(ad);
  // For the reader: the replay's own simulated services end the same load in the same frame.
  Note("# frame " + std::to_string(frames_ + 1) + ": an advert of " +
       (wrapper.empty() ? ad.unit() : wrapper) + (filled ? " is ready" : " failed to load"));
}

void Recorder::DeviceEvent(const SDL_Event& event) {
  std::optional<std::string> line = events_.Of(event);
  if (!line) return;
  // Of the moves in a row only the last one counts: the translator keeps the position.
  const auto isMove = [](const std::string& l) {
    return l.rfind("mouse ", 0) == 0 && l.size() > 5 && l.compare(l.size() - 5, 5, " move") == 0;
  };
  if (isMove(*line) && !lines_.empty() && isMove(lines_.back())) {
    lines_.back() = std::move(*line);
    return;
  }
  Note(std::move(*line));
}

void Recorder::CheckNetwork(engine::Engine& run) {
  const bool up = NetworkUp(run);
  if (up == networkUp_) return;
  networkUp_ = up;
  Note(std::string("network ") + (up ? "on" : "off"));
}

void Recorder::FrameDone(engine::Engine& run, double dt) {
  if (ended_) return;
  ++frames_;
  for (const std::string& line : lines_) writer_.Line(line);
  lines_.clear();
  writer_.Frame(dt);
  if (run.activeSceneName() != scene_) {
    // A scene load is a known state: the replay checks it got there, and a run
    // that dies from now on leaves the file up to here.
    scene_ = run.activeSceneName();
    writer_.Line("# frame " + std::to_string(frames_) + ": " + scene_);
    writer_.Line("expect scene = " + scene_);
    writer_.Flush();
  }
  // Seen before the next frame, as the replay's `network` line will be.
  CheckNetwork(run);
  if (!reportScript_.empty()) SaveReport(run);
}

void Recorder::RequestReport(std::filesystem::path script, std::function<void()> picture) {
  reportScript_ = std::move(script);
  reportPicture_ = std::move(picture);
}

void Recorder::SaveReport(engine::Engine& run) {
  const std::filesystem::path script = std::move(reportScript_);
  const std::function<void()> picture = std::move(reportPicture_);
  reportScript_.clear();
  reportPicture_ = nullptr;
  try {
    SaveCopy(run, script);
    if (picture) picture();
    run.log().Write("Recorder: the report is saved as " + script.string());
  } catch (const std::exception& e) {
    run.log().Write(std::string("Recorder: ") + e.what());
  }
}

void Recorder::RunEnding(engine::Engine& run) {
  if (ended_) return;
  ended_ = true;
  for (const std::string& line : lines_) writer_.Line(line);
  lines_.clear();
  writer_.Line("# the end of the run, after " + std::to_string(frames_) + " frames");
  for (const std::string& line : final_.ExpectLines(run)) writer_.Line(line);
  writer_.Flush();
  net::Answers::SetObserver(nullptr);
  ads::SimulatedNetwork::Get().SetSettleObserver(nullptr);
  run_ = nullptr;
}

void Recorder::SaveCopy(engine::Engine& run, const std::filesystem::path& copy) {
  if (!writer_.Flush()) throw std::runtime_error(writer_.problem());
  std::error_code ec;
  std::filesystem::create_directories(copy.parent_path(), ec);
  std::filesystem::copy_file(writer_.file(), copy, std::filesystem::copy_options::overwrite_existing,
                             ec);
  if (ec) throw std::runtime_error("cannot copy the recording to " + copy.string() + ": " + ec.message());
  std::ofstream out(copy, std::ios::app);
  // The frames of this moment, then what they led to.
  for (const std::string& line : lines_) out << line << "\n";
  out << "# reported at frame " << frames_ << "\n";
  for (const std::string& line : final_.ExpectLines(run)) out << line << "\n";
  if (!out) throw std::runtime_error("cannot write the report " + copy.string());
}

}  // namespace record
