#pragma once
// One placement of the Vistra network. The service loads it by itself once
// initialised, and loads it again after every show.
#include <functional>
#include <string>

#include "platform/ads/AdUnit.h"
#include "platform/ads/vistra/Listener.h"

namespace ads::vistra {

class Placement : public AdUnit {
 public:
  explicit Placement(std::string id) : AdUnit(Service::Vistra, std::move(id)) {}
  std::string kind() const override { return "video"; }

  // Tells every listener still registered when the event goes out.
  static void Notify(const std::function<void(Listener&)>& tell);

 protected:
  void OnLoadSettled(bool filled, const std::string& error) override;
  void OnOpened() override;
  void OnClosed(bool completed) override;
  void OnTornDown() override;

 private:
  void Finished(ShowResult result);
};

}  // namespace ads::vistra
