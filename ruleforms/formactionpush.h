#pragma once

// The push form shares the e-mail form's camera and message fields.
#include "ruleforms/formactionmail.h"
