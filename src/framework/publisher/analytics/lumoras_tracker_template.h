#pragma once

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace vandrel {

enum class ADAnalyticsType { BANNER = 0, INST = 1, VIDEO = 2 };

/// An analytics add-on. It ignores whatever it does not override.
class LumorasTrackerTemplate {
 public:
  virtual ~LumorasTrackerTemplate() = default;

  virtual void Init() {}
  virtual std::string GetChannelID() const { return "orvane8"; }
  virtual void RecordUser() {}
  virtual void RecordServer(const std::string& serverName) {}
  virtual void OnRecordAdEvent(ADAnalyticsType adType, bool isSuccess) {}
  virtual void OnRecordEvent(const std::string& EventName) {}
};

/// Passes each call on to all its add-ons, in the order they were registered.
class AddonBroadcast : public LumorasTrackerTemplate {
 public:
  /// Does nothing if there is already one of exactly this type.
  template <class T>
  void RegisterAddon() {
    for (const auto& addon : addons) {
      if (typeid(*addon) == typeid(T)) return;
    }
    addons.push_back(std::make_unique<T>());
  }

  void Init() override { Tell(&LumorasTrackerTemplate::Init); }
  /// The first add-on's.
  std::string GetChannelID() const override {
    return addons.empty() ? LumorasTrackerTemplate::GetChannelID() : addons[0]->GetChannelID();
  }
  void RecordUser() override { Tell(&LumorasTrackerTemplate::RecordUser); }
  void RecordServer(const std::string& serverName) override { Tell(&LumorasTrackerTemplate::RecordServer, serverName); }
  void OnRecordAdEvent(ADAnalyticsType adType, bool isSuccess) override {
    Tell(&LumorasTrackerTemplate::OnRecordAdEvent, adType, isSuccess);
  }
  void OnRecordEvent(const std::string& EventName) override { Tell(&LumorasTrackerTemplate::OnRecordEvent, EventName); }

 private:
  void Tell(auto operation, const auto&... arguments) {
    for (const auto& addon : addons) (*addon.*operation)(arguments...);
  }

  std::vector<std::unique_ptr<LumorasTrackerTemplate>> addons;
};

}  // namespace vandrel
