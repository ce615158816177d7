/*
 * Finds a method by name and runs it with the arguments, or throws `JavaError` naming the class
 * and method.
 */
#include "engine/bridge/java_object.h"

JavaObject::Value JavaObject::Invoke(const std::string& method, const std::vector<Value>& arguments) const {
  const auto found = methods.find(method);
  if (found == methods.end()) throw JavaError("no Java method " + className + "." + method);
  return found->second(arguments);
}
