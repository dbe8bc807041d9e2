// Ease: the names of the easing wrappers. Each is created from the action it eases, e.g.
// EaseBackOut::create(ScaleTo::create(0.5f, 1.0f)); the rate and elastic eases also take their rate or
// period (EaseIn::create(action, 2.0f), EaseElasticOut::create(action, easing::kElasticPeriod)).
#pragma once

#include "engine/actions/CurveEase.h"
#include "engine/actions/EaseCurves.h"
#include "engine/actions/ParameterEase.h"

namespace engine {

using EaseIn = ParameterEase<&easing::powerIn>;
using EaseOut = ParameterEase<&easing::powerOut>;
using EaseInOut = ParameterEase<&easing::powerInOut>;

using EaseQuadIn = CurveEase<&easing::polynomialIn<2>>;
using EaseQuadOut = CurveEase<&easing::polynomialOut<2>>;
using EaseQuadInOut = CurveEase<&easing::polynomialInOut<2>>;
using EaseCubicIn = CurveEase<&easing::polynomialIn<3>>;
using EaseCubicOut = CurveEase<&easing::polynomialOut<3>>;
using EaseCubicInOut = CurveEase<&easing::polynomialInOut<3>>;
using EaseQuartIn = CurveEase<&easing::polynomialIn<4>>;
using EaseQuartOut = CurveEase<&easing::polynomialOut<4>>;
using EaseQuartInOut = CurveEase<&easing::polynomialInOut<4>>;
using EaseQuintIn = CurveEase<&easing::polynomialIn<5>>;
using EaseQuintOut = CurveEase<&easing::polynomialOut<5>>;
using EaseQuintInOut = CurveEase<&easing::polynomialInOut<5>>;

using EaseSineIn = CurveEase<&easing::sineIn>;
using EaseSineOut = CurveEase<&easing::sineOut>;
using EaseSineInOut = CurveEase<&easing::sineInOut>;

using EaseExponentialIn = CurveEase<&easing::exponentialIn>;
using EaseExponentialOut = CurveEase<&easing::exponentialOut>;

using EaseBackIn = CurveEase<&easing::backIn>;
using EaseBackOut = CurveEase<&easing::backOut>;
using EaseBackInOut = CurveEase<&easing::backInOut>;

using EaseBounceIn = CurveEase<&easing::bounceIn>;
using EaseBounceOut = CurveEase<&easing::bounceOut>;
using EaseBounceInOut = CurveEase<&easing::bounceInOut>;

using EaseElasticIn = ParameterEase<&easing::elasticIn>;
using EaseElasticOut = ParameterEase<&easing::elasticOut>;
using EaseElasticInOut = ParameterEase<&easing::elasticInOut>;

} // namespace engine
