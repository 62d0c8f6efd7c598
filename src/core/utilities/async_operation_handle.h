#pragma once

/// Names a load under way that will give a `Result`. Scenes report their own loads, so it carries nothing.
template <class Result>
class AsyncOperationHandle {};
