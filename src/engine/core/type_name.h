#pragma once

#include <string>
#include <typeinfo>

/// With its namespaces: "OrvixUtils::I18n::I18N".
std::string FullTypeName(const std::type_info& type);

/// Without namespaces or template arguments: "I18N".
std::string TypeName(const std::type_info& type);
