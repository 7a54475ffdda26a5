"""Operations on arrays of pixels."""

import numpy as np


def shift(values, x, y, empty=0):
    """The array moved by whole pixels."""
    rows, columns = values.shape
    padded = np.pad(values, ((max(y, 0), max(-y, 0)), (max(x, 0), max(-x, 0))), constant_values=empty)
    return padded[max(-y, 0):max(-y, 0) + rows, max(-x, 0):max(-x, 0) + columns]


def distance_to(mask, reach):
    """Each pixel's distance to the mask, exact up to `reach` pixels."""
    limit = reach * reach
    squared = np.where(mask, 0, limit).astype(np.float32)
    for x, y in ((1, 0), (0, 1)):
        source = squared.copy()
        for step in range(-reach, reach + 1):
            np.minimum(squared, shift(source, step * x, step * y, limit) + step * step, out=squared)
    return np.sqrt(squared)


def smooth(values):
    return sum(shift(values, x, y, values[0, 0]) for x in (-1, 0, 1) for y in (-1, 0, 1)) / 9


def sample(values, x, y):
    """The values between pixels; beyond the edge, those of the edge."""
    x, y = np.clip(x, 0, values.shape[1] - 1.01), np.clip(y, 0, values.shape[0] - 1.01)
    column, row = x.astype(int), y.astype(int)
    across, down = x % 1, y % 1
    upper = values[row, column] * (1 - across) + values[row, column + 1] * across
    lower = values[row + 1, column] * (1 - across) + values[row + 1, column + 1] * across
    return upper * (1 - down) + lower * down
