// TODO: remove with the first package.
