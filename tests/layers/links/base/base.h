#pragma once

#include "platform/modules/calls.h"
