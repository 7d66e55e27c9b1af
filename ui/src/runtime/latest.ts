/**
 * For requests of which only the newest matters. Call the result when a request starts; the check that
 * it answers stays true until it is called again.
 */
export function latestOnly(): () => () => boolean {
  let newest = 0;
  return () => {
    const mine = ++newest;
    return () => mine === newest;
  };
}
