#pragma once

/// For `Component::WakeOrder`: who wakes before the ordinary components, first to last.
namespace WakeOrders {

inline constexpr int windowLayers = -3;
inline constexpr int windowManager = -2;

/// Localisation, and whatever else other components use as they wake.
inline constexpr int early = -1;

}  // namespace WakeOrders
