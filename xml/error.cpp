/*
 * Tells whether a parse error is one that input cut off too soon can give, judged by expat's error
 * code alone.
 */
#include "xml/error.h"

#include <expat.h>

namespace quarnelle {

bool XmlError::ends_early() const {
    if (kind_ != Kind::parse) return false;
    switch (static_cast<XML_Error>(parser_code_)) {
        case XML_ERROR_NO_ELEMENTS:
        case XML_ERROR_UNCLOSED_TOKEN:
        case XML_ERROR_PARTIAL_CHAR:
        case XML_ERROR_UNCLOSED_CDATA_SECTION:
            return true;
        default:
            return false;
    }
}

}  // namespace quarnelle
