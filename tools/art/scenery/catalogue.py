"""Every prop, gathered from the modules that draw them."""
import functools

from . import buildings, furnishings, nature
from .props import Props


@functools.cache
def all_props():
    props = Props()
    for module in (nature, buildings, furnishings):
        module.register(props)
    return props
