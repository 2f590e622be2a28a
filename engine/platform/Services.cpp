// The slots that hold the current ad and analytics services.
#include "engine/platform/Services.h"

#include "engine/platform/DesktopAdServices.h"
#include "engine/platform/DesktopAnalytics.h"

namespace engine {

namespace {
template <class Interface, class StandIn>
std::unique_ptr<Interface>& Slot() {
  // Each pair of template arguments has its own static. A getter and its setter must name the same
  // pair, or the setter would fill a slot that the getter never reads.
  static std::unique_ptr<Interface> service = std::make_unique<StandIn>();
  return service;
}

template <class Interface, class StandIn>
void Put(std::unique_ptr<Interface> service) {
  // The assignment destroys the previous implementation, so references obtained earlier dangle
  // from here on.
  Slot<Interface, StandIn>() = service ? std::move(service) : std::make_unique<StandIn>();
}
}  // namespace

IEngineAdService& Services::EngineAds() { return *Slot<IEngineAdService, DesktopEngineAds>(); }
IPreloadAdNetwork& Services::PreloadAds() { return *Slot<IPreloadAdNetwork, DesktopPreloadAds>(); }
ILocationAdNetwork& Services::LocationAds() { return *Slot<ILocationAdNetwork, DesktopLocationAds>(); }
IAnalyticsService& Services::Analytics() { return *Slot<IAnalyticsService, DesktopAnalytics>(); }
IEngineAnalytics& Services::EngineAnalytics() { return *Slot<IEngineAnalytics, DesktopEngineAnalytics>(); }

void Services::SetEngineAds(std::unique_ptr<IEngineAdService> s) { Put<IEngineAdService, DesktopEngineAds>(std::move(s)); }
void Services::SetPreloadAds(std::unique_ptr<IPreloadAdNetwork> s) { Put<IPreloadAdNetwork, DesktopPreloadAds>(std::move(s)); }
void Services::SetLocationAds(std::unique_ptr<ILocationAdNetwork> s) {
  Put<ILocationAdNetwork, DesktopLocationAds>(std::move(s));
}
void Services::SetAnalytics(std::unique_ptr<IAnalyticsService> s) { Put<IAnalyticsService, DesktopAnalytics>(std::move(s)); }

void Services::SetEngineAnalytics(std::unique_ptr<IEngineAnalytics> s) {
  Put<IEngineAnalytics, DesktopEngineAnalytics>(std::move(s));
}

void Services::Reset() {
  SetEngineAds(nullptr);
  SetPreloadAds(nullptr);
  SetLocationAds(nullptr);
  SetAnalytics(nullptr);
  SetEngineAnalytics(nullptr);
}

}  // namespace engine
