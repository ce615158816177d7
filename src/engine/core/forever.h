#pragma once

/// The one `T` of the process, made on first use and never destroyed. For a service's state that other
/// statics may still reach while the process exits.
template <class T>
T& Forever() {
  static T* const value = new T();
  return *value;
}
