nog niemand
 0 
 0 
 0 
nog niemand
 0 
 0 
 0 
nog niemand
 0 
 0 
 0 
nog niemand
 0 
 0 
 0 
nog niemand
 0 
 0 
 0 
