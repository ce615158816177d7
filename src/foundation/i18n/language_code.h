#pragma once

#include <boost/describe/enum.hpp>

namespace OrvixUtils::I18n {

/// The tables and the preference store know a language by the name of its code.
enum class LanguageCode { EN, ZH, TW, RU, ES, PT, FR, DE, JP, KO, ID, TH, AR, MA, PH };
BOOST_DESCRIBE_ENUM(LanguageCode, EN, ZH, TW, RU, ES, PT, FR, DE, JP, KO, ID, TH, AR, MA, PH)

}  // namespace OrvixUtils::I18n
